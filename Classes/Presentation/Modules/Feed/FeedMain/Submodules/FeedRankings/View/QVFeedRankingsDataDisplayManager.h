#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsViewInput.h"

#include <memory>

class QVFeedRankingsViewOutput;

// The view role of the rankings submodule: it wires the rows of the sections the presenter
// builds. Every row's handlers keep this manager alive.
class QVFeedRankingsDataDisplayManager final
    : public QVFeedRankingsViewInput,
      public std::enable_shared_from_this<QVFeedRankingsDataDisplayManager> {
public:
    std::weak_ptr<QVFeedRankingsViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
