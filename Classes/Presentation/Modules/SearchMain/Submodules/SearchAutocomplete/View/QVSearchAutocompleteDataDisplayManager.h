/*
 * Declares the view side of the section, which sits between the rows and the presenter.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteViewInput.h"

#include <memory>

class QVSearchAutocompleteViewOutput;

// The section's view: makes every row report its term when tapped.
class QVSearchAutocompleteDataDisplayManager final
    : public QVSearchAutocompleteViewInput,
      public std::enable_shared_from_this<QVSearchAutocompleteDataDisplayManager> {
public:
    // Weak because the presenter holds this view strongly; a strong pointer here would keep both
    // alive forever.
    std::weak_ptr<QVSearchAutocompleteViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) override;
};
