#pragma once

// The simple news submodule asks nothing of services: its interactor has no operations.
class QVFeedNewsSimpleInteractorInput {
public:
    virtual ~QVFeedNewsSimpleInteractorInput() = default;
};
