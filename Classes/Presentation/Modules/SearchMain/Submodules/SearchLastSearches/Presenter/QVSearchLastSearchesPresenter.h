/*
 * Declares the object that the search screen asks for a section and that the view tells about
 * taps, each through an interface of its own.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Presenter/QVSearchLastSearchesModuleInput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesViewOutput.h"

#include <memory>

class QVSearchLastSearchesModuleOutput;
class QVSearchLastSearchesSectionItemsFactory;
class QVSearchLastSearchesViewInput;

// Builds the section of terms it is handed and reports the picked one. Keeps nothing between
// calls. Main thread only.
class QVSearchLastSearchesPresenter final
    : public QVSearchLastSearchesModuleInput,
      public QVSearchLastSearchesViewOutput,
      public std::enable_shared_from_this<QVSearchLastSearchesPresenter> {
public:
    // May be null: setup and wiring are then skipped, while sections can still be built.
    std::shared_ptr<QVSearchLastSearchesViewInput> view;
    // Required, unlike the view; requesting a section without it would dereference null.
    std::shared_ptr<QVSearchLastSearchesSectionItemsFactory> sectionItemsFactory;
    // Doesn't own the receiver, so it is locked for each pick and may have expired by then.
    std::weak_ptr<QVSearchLastSearchesModuleOutput> moduleOutput;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithCellItemsFromObjects(const Terms& objects) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVSearchTerm>& object) override;
};
