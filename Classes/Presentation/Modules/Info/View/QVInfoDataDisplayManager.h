#pragma once

#include "Classes/Presentation/Modules/Info/View/QVInfoViewInput.h"

#include <memory>

class QVInfoViewOutput;

// Wires every row: a tap deselects it, and a name and value row then reports its pair.
class QVInfoDataDisplayManager final
    : public QVInfoViewInput,
      public std::enable_shared_from_this<QVInfoDataDisplayManager> {
public:
    std::weak_ptr<QVInfoViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
