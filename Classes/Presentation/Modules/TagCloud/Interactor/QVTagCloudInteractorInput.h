#pragma once

// The tag cloud asks nothing of services: its interactor has no operations.
class QVTagCloudInteractorInput {
public:
    virtual ~QVTagCloudInteractorInput() = default;
};
