#pragma once

#include "Classes/Presentation/Modules/People/View/QVPeopleViewInput.h"

#include <memory>

class QVPeopleViewOutput;

// Wires the carousel rows' swipe reports and an arrow header's press; no row of a people section
// reports a selection.
class QVPeopleDataDisplayManager final
    : public QVPeopleViewInput,
      public std::enable_shared_from_this<QVPeopleDataDisplayManager> {
public:
    std::weak_ptr<QVPeopleViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
