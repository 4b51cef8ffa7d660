#pragma once

#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListViewInput.h"

#include <memory>

class QVRankingListViewOutput;

// Wires the ranked members' rows: a tap on a row and a tap on its firm. Main thread only.
class QVRankingListDataDisplayManager final
    : public QVRankingListViewInput,
      public std::enable_shared_from_this<QVRankingListDataDisplayManager> {
public:
    std::weak_ptr<QVRankingListViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) override;
};
