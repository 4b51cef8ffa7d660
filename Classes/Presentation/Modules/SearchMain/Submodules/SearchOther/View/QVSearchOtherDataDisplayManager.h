#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherViewInput.h"

#include <memory>

class QVSearchOtherViewOutput;

// The results section's view: a header row reports its block, a result row its object.
class QVSearchOtherDataDisplayManager final
    : public QVSearchOtherViewInput,
      public std::enable_shared_from_this<QVSearchOtherDataDisplayManager> {
public:
    std::weak_ptr<QVSearchOtherViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) override;
};
