#pragma once

// The ranked members' rows ask nothing of services: the interactor has no operations.
class QVRankingListInteractorInput {
public:
    virtual ~QVRankingListInteractorInput() = default;
};
