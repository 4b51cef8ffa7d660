#pragma once

// The big news submodule asks nothing of services: its interactor has no operations.
class QVFeedNewsBigInteractorInput {
public:
    virtual ~QVFeedNewsBigInteractorInput() = default;
};
