/*
 * Turns ranked members into a section ready for a table and relays taps on it. The section factory
 * builds the rows, the view attaches their handlers, and a later tap returns through the view's
 * output to the page.
 */
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListPresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListModuleOutput.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListViewInput.h"

void QVRankingListPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVRankingListPresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVRankingItem>>& items) {
    auto section = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithCellItemsFromObjects(items);
    // Must follow the factory call, because handlers are attached to rows that already exist;
    // without this step the section would show but its taps would go unreported.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
    return section;
}

void QVRankingListPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVRankingItem>& item) {
    // A tap that arrives after the page is gone is dropped. shared_from_this needs the presenter
    // to be owned by a shared_ptr.
    if (auto output = moduleOutput.lock())
        output->moduleRankingListDidSelectCellWithObject(shared_from_this(), item);
}

void QVRankingListPresenter::viewDidSelectFirmFromWithObject(
    const std::shared_ptr<QVRankingItem>& item) {
    if (auto output = moduleOutput.lock())
        output->moduleRankingListDidSelectFirmFromObject(shared_from_this(), item);
}
