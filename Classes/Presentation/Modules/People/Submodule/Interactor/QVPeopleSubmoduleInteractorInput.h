#pragma once

// The card submodule asks nothing of services: its interactor has no operations.
class QVPeopleSubmoduleInteractorInput {
public:
    virtual ~QVPeopleSubmoduleInteractorInput() = default;
};
