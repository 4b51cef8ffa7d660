/*
 * Hands finished sections to the host and carries taps back to it. A section is built by the
 * factory, wired by the view and returned; a later tap comes in through
 * viewDidSelectCellWithObject and leaves through the module output.
 */
#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsPresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Documents/Factories/QVDocumentsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsModuleOutput.h"
#include "Classes/Presentation/Modules/Documents/View/QVDocumentsViewInput.h"

std::shared_ptr<platform::ModuleOutput> QVDocumentsPresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVDocumentsPresenter::setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) {
    // The cast must be dynamic, as the output interface derives virtually from ModuleOutput. An
    // output of another type becomes null, and taps then go nowhere.
    moduleOutput_ = std::dynamic_pointer_cast<QVDocumentsModuleOutput>(output);
}

void QVDocumentsPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem> QVDocumentsPresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVDocument>>& documents) {
    auto section = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithCellItemsFromObjects(documents);
    // Wired before it is returned, so the rows the host receives already answer taps.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
    return section;
}

void QVDocumentsPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVDocument>& document) {
    // The host is held weakly; once it is gone, the tap is ignored.
    if (auto output = moduleOutput_.lock())
        output->moduleDocumentsDidSelectCellWithObject(shared_from_this(), document);
}
