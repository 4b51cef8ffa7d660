/*
 * Carries taps from the ranked members' list to the page that shows it, with the reporting module
 * passed along so that a receiver can tell lists apart.
 */
#pragma once

#include <memory>

class QVRankingItem;
class QVRankingListModuleInput;

// What the ranked members' rows report to their page.
class QVRankingListModuleOutput {
public:
    virtual ~QVRankingListModuleOutput() = default;

    // The item is the tapped row's object, passed on without a null check.
    virtual void moduleRankingListDidSelectCellWithObject(
        const std::shared_ptr<QVRankingListModuleInput>& module,
        const std::shared_ptr<QVRankingItem>& item) = 0;
    virtual void moduleRankingListDidSelectFirmFromObject(
        const std::shared_ptr<QVRankingListModuleInput>& module,
        const std::shared_ptr<QVRankingItem>& item) = 0;
};
