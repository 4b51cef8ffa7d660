#pragma once

// The jobs section asks nothing of services: its interactor has no operations.
class QVJobsSearchAndHiresInteractorInput {
public:
    virtual ~QVJobsSearchAndHiresInteractorInput() = default;
};
