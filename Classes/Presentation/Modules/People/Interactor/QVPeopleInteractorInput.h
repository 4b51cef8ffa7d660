#pragma once

// The people section asks nothing of services: its interactor has no operations.
class QVPeopleInteractorInput {
public:
    virtual ~QVPeopleInteractorInput() = default;
};
