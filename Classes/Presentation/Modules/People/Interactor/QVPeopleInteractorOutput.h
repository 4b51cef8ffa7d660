/*
 * Gives the interactor a type to report to, though no callbacks are declared.
 */
#pragma once

class QVPeopleInteractorOutput {
public:
    virtual ~QVPeopleInteractorOutput() = default;
};
