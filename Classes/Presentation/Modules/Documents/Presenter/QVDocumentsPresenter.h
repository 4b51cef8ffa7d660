/*
 * Declares the centre of the documents module, which faces the host as module input, the view as
 * its output and the interactor as its output.
 */
#pragma once

#include "Classes/Presentation/Modules/Documents/Interactor/QVDocumentsInteractorOutput.h"
#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsModuleInput.h"
#include "Classes/Presentation/Modules/Documents/View/QVDocumentsViewOutput.h"

#include <memory>

class QVDocumentsInteractorInput;
class QVDocumentsModuleOutput;
class QVDocumentsSectionItemsFactory;
class QVDocumentsViewInput;

/* Has to be owned by a shared_ptr: reporting a tap calls shared_from_this, which throws
   std::bad_weak_ptr otherwise. */
class QVDocumentsPresenter final : public QVDocumentsModuleInput,
                                   public QVDocumentsViewOutput,
                                   public QVDocumentsInteractorOutput,
                                   public std::enable_shared_from_this<QVDocumentsPresenter> {
public:
    /* Needed by configureModule and for each section built. */
    std::shared_ptr<QVDocumentsViewInput> view;
    std::shared_ptr<QVDocumentsInteractorInput> interactor;
    /* Must be set before the first section is requested. */
    std::shared_ptr<QVDocumentsSectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVDocument>>& documents) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVDocument>& document) override;

private:
    /* Weak, so a host that keeps this presenter does not form a cycle with it. Set only through
       setModuleOutput, which filters by type. */
    std::weak_ptr<QVDocumentsModuleOutput> moduleOutput_;
};
