#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/QVFeedNewsSimpleViewInput.h"

#include <memory>

class QVFeedNewsSimpleViewOutput;

// The view role of the simple news submodule: it wires the rows of the sections the presenter
// builds. Every row's handlers keep this manager alive.
class QVFeedNewsSimpleDataDisplayManager final
    : public QVFeedNewsSimpleViewInput,
      public std::enable_shared_from_this<QVFeedNewsSimpleDataDisplayManager> {
public:
    std::weak_ptr<QVFeedNewsSimpleViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
