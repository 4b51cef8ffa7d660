/*
 * Declares the submodule's view, which draws nothing itself and only links chips to the presenter.
 */
#pragma once

#include "Classes/Presentation/Modules/TagCloud/Submodule/View/QVTagCloudSubmoduleViewInput.h"

#include <memory>

class QVTagCloudSubmoduleViewOutput;

// Wires the chips' selection and deselection to report the chip's tag.
class QVTagCloudSubmoduleDataDisplayManager final
    : public QVTagCloudSubmoduleViewInput,
      public std::enable_shared_from_this<QVTagCloudSubmoduleDataDisplayManager> {
public:
    // Read at each tap rather than at wiring, so it may be set after the chips are wired. Weak
    // because the presenter owns this object.
    std::weak_ptr<QVTagCloudSubmoduleViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) override;
};
