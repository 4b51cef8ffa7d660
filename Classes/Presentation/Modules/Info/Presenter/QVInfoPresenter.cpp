/*
 * Builds a section on the host's request and reports taps back to it. Pairs go through the section
 * factory, the view then attaches tap handlers, and a tap comes back through the view output and
 * on to the host.
 */
#include "Classes/Presentation/Modules/Info/Presenter/QVInfoPresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Info/Factories/QVInfoSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Info/Presenter/QVInfoModuleOutput.h"
#include "Classes/Presentation/Modules/Info/View/QVInfoViewInput.h"

std::shared_ptr<platform::ModuleOutput> QVInfoPresenter::moduleOutput() const {
    // Null when no host was set, when the host had another type, or when it no longer exists.
    return moduleOutput_.lock();
}

void QVInfoPresenter::setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) {
    // A host that does not implement this module's output is stored as null, and taps are then not
    // reported.
    moduleOutput_ = std::dynamic_pointer_cast<QVInfoModuleOutput>(output);
}

void QVInfoPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem> QVInfoPresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVInfo>>& pairs) {
    auto section = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithCellItemsFromObjects(pairs);
    // Handlers are attached before the section is returned, so the host never receives rows that
    // ignore taps.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
    return section;
}

void QVInfoPresenter::viewDidSelectCellWithObject(const std::shared_ptr<QVInfo>& pair) {
    // Locked for the length of the call, so the host cannot be destroyed while it handles the tap.
    if (auto output = moduleOutput_.lock())
        output->moduleInfoDidSelectCellWithObject(shared_from_this(), pair);
}
