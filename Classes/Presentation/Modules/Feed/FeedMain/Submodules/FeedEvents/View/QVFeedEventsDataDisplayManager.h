#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsViewInput.h"

#include <memory>

class QVFeedEventsViewOutput;

// The view role of the events submodule: it wires the rows of the sections the presenter
// builds. Every row's handlers keep this manager alive.
class QVFeedEventsDataDisplayManager final
    : public QVFeedEventsViewInput,
      public std::enable_shared_from_this<QVFeedEventsDataDisplayManager> {
public:
    std::weak_ptr<QVFeedEventsViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
