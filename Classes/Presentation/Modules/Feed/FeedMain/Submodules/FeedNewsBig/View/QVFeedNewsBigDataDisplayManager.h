#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigViewInput.h"

#include <memory>

class QVFeedNewsBigViewOutput;

// The view role of the big news submodule: it wires the rows of the sections the presenter
// builds. Every row's handlers keep this manager alive.
class QVFeedNewsBigDataDisplayManager final
    : public QVFeedNewsBigViewInput,
      public std::enable_shared_from_this<QVFeedNewsBigDataDisplayManager> {
public:
    std::weak_ptr<QVFeedNewsBigViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
