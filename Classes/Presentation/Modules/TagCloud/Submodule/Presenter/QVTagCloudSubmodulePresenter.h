/*
 * Declares one object with three faces: the module's input, the view's output and the interactor's
 * output. The assembly hands the same presenter out under each of them. It must be owned by a
 * shared_ptr, since it passes shared_from_this() to the tag cloud with each event.
 */
#pragma once

#include "Classes/Presentation/Modules/TagCloud/Submodule/Interactor/QVTagCloudSubmoduleInteractorOutput.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Presenter/QVTagCloudSubmoduleInput.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/QVTagCloudSubmoduleViewOutput.h"

#include <memory>

class QVTagCloudSubmoduleInteractorInput;
class QVTagCloudSubmoduleOutput;
class QVTagCloudSubmoduleSectionItemsFactory;
class QVTagCloudSubmoduleViewInput;

// Builds a cloud's chips and passes a chip's selection and deselection on to its tag cloud.
class QVTagCloudSubmodulePresenter final
    : public QVTagCloudSubmoduleInput,
      public QVTagCloudSubmoduleViewOutput,
      public QVTagCloudSubmoduleInteractorOutput,
      public std::enable_shared_from_this<QVTagCloudSubmodulePresenter> {
public:
    // Strong, while the view's own output is weak, so ownership runs one way from presenter to
    // view.
    std::shared_ptr<QVTagCloudSubmoduleViewInput> view;
    std::shared_ptr<QVTagCloudSubmoduleInteractorInput> interactor;
    std::shared_ptr<QVTagCloudSubmoduleSectionItemsFactory> sectionItemsFactory;
    // Weak, so the chips' presenter does not prolong the life of the tag cloud; it is locked anew
    // for each event.
    std::weak_ptr<QVTagCloudSubmoduleOutput> moduleOutput;

    void configureModule() override;
    std::shared_ptr<QVTagCloudSubmoduleBaseCollectionViewSectionItem>
    sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVTagCloudItem>& tag) override;
    void viewDidDeselectCellWithObject(const std::shared_ptr<QVTagCloudItem>& tag) override;
};
