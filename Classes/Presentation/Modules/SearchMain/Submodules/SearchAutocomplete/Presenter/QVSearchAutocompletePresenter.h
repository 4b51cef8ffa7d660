/*
 * Joins the two sides of the section in one object: the parent module calls it through the module
 * input, and the view calls it through the view output.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Presenter/QVSearchAutocompleteModuleInput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteViewOutput.h"

#include <memory>

class QVSearchAutocompleteModuleOutput;
class QVSearchAutocompleteSectionItemsFactory;
class QVSearchAutocompleteViewInput;

// Builds the section of terms it is handed and reports the picked one. Keeps nothing between
// calls. Main thread only.
class QVSearchAutocompletePresenter final
    : public QVSearchAutocompleteModuleInput,
      public QVSearchAutocompleteViewOutput,
      public std::enable_shared_from_this<QVSearchAutocompletePresenter> {
public:
    // A strong reference; the view points back through a weak one, so the two don't keep each
    // other alive.
    std::shared_ptr<QVSearchAutocompleteViewInput> view;
    // Must be set before a section is requested, because it is used without a null check.
    std::shared_ptr<QVSearchAutocompleteSectionItemsFactory> sectionItemsFactory;
    // Weak, so the section doesn't extend the life of whoever receives its picks.
    std::weak_ptr<QVSearchAutocompleteModuleOutput> moduleOutput;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithCellItemsFromObjects(const Terms& objects) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVSearchTerm>& object) override;
};
