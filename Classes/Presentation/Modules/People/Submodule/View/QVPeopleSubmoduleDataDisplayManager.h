#pragma once

#include "Classes/Presentation/Modules/People/Submodule/View/QVPeopleSubmoduleViewInput.h"

#include <memory>

class QVPeopleSubmoduleViewOutput;

// Wires the cards' taps: each deselects its card, then reports the card's person.
class QVPeopleSubmoduleDataDisplayManager final
    : public QVPeopleSubmoduleViewInput,
      public std::enable_shared_from_this<QVPeopleSubmoduleDataDisplayManager> {
public:
    std::weak_ptr<QVPeopleSubmoduleViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) override;
};
