/*
 * Declares the presenter of a carousel, which is at once the submodule's input, the view's output
 * and the interactor's output. Its collaborators are public fields to be filled in from outside:
 * the view before configureModule, the view and the section factory before a section is requested.
 */
#pragma once

#include "Classes/Presentation/Modules/People/Submodule/Interactor/QVPeopleSubmoduleInteractorOutput.h"
#include "Classes/Presentation/Modules/People/Submodule/Presenter/QVPeopleSubmoduleInput.h"
#include "Classes/Presentation/Modules/People/Submodule/View/QVPeopleSubmoduleViewOutput.h"

#include <memory>

class QVPeopleSubmoduleInteractorInput;
class QVPeopleSubmoduleOutput;
class QVPeopleSubmoduleSectionItemsFactory;
class QVPeopleSubmoduleViewInput;

// Builds a carousel's cards and tells a person card's tap from the "ALL" card's.
class QVPeopleSubmodulePresenter final
    : public QVPeopleSubmoduleInput,
      public QVPeopleSubmoduleViewOutput,
      public QVPeopleSubmoduleInteractorOutput,
      public std::enable_shared_from_this<QVPeopleSubmodulePresenter> {
public:
    std::shared_ptr<QVPeopleSubmoduleViewInput> view;
    std::shared_ptr<QVPeopleSubmoduleInteractorInput> interactor;
    std::shared_ptr<QVPeopleSubmoduleSectionItemsFactory> sectionItemsFactory;
    // Weak, so the presenter does not keep its user alive; it is locked anew for each tap.
    std::weak_ptr<QVPeopleSubmoduleOutput> moduleOutput;

    void configureModule() override;
    std::shared_ptr<KVBCollectionViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people, uint64_t limit) override;

    // The presenter must be owned by a shared_ptr, because it passes shared_from_this to the
    // output.
    void viewDidSelectCellWithObject(const std::shared_ptr<QVPeopleModuleProfile>& person) override;
};
