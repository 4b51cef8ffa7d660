/*
 * Lets the presenter prepare the list's view and have handlers attached to sections it has just
 * built.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;

class QVRankingListViewInput {
public:
    virtual ~QVRankingListViewInput() = default;

    virtual void setupInitialState() = 0;
    virtual void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) = 0;
};
