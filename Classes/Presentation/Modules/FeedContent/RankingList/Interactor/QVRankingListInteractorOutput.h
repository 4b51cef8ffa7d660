/*
 * An empty interface, since the interactor has nothing to report.
 */
#pragma once

class QVRankingListInteractorOutput {
public:
    virtual ~QVRankingListInteractorOutput() = default;
};
