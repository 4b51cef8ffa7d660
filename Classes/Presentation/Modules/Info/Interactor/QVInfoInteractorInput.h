#pragma once

// The information section asks nothing of services: its interactor has no operations.
class QVInfoInteractorInput {
public:
    virtual ~QVInfoInteractorInput() = default;
};
