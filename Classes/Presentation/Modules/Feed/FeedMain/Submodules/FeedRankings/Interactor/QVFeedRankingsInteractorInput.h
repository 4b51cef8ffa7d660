#pragma once

// The rankings submodule asks nothing of services: its interactor has no operations.
class QVFeedRankingsInteractorInput {
public:
    virtual ~QVFeedRankingsInteractorInput() = default;
};
