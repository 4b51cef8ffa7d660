/*
 * An empty interface that gives the interactor's output a type.
 */
#pragma once

class QVJobsSearchAndHiresInteractorOutput {
public:
    virtual ~QVJobsSearchAndHiresInteractorOutput() = default;
};
