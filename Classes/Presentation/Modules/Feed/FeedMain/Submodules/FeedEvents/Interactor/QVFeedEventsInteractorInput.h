#pragma once

// The events submodule asks nothing of services: its interactor has no operations.
class QVFeedEventsInteractorInput {
public:
    virtual ~QVFeedEventsInteractorInput() = default;
};
