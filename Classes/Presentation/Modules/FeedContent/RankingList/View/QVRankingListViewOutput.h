/*
 * Reports a tap on a row or on its firm, each with that row's member object.
 */
#pragma once

#include <memory>

class QVRankingItem;

class QVRankingListViewOutput {
public:
    virtual ~QVRankingListViewOutput() = default;

    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVRankingItem>& item) = 0;
    virtual void viewDidSelectFirmFromWithObject(const std::shared_ptr<QVRankingItem>& item) = 0;
};
