#pragma once

// The chip submodule asks nothing of services: its interactor has no operations.
class QVTagCloudSubmoduleInteractorInput {
public:
    virtual ~QVTagCloudSubmoduleInteractorInput() = default;
};
