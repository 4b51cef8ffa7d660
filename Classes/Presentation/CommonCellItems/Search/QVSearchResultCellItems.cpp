/*
 * Turns a search object into the table row that displays it. The object names its row class, a
 * switch creates the matching item, and the object is then stored in that item for later
 * configuration. The result is null when there is no object or its row class matches no case, so
 * callers have to check it.
 */
#include "Classes/Presentation/CommonCellItems/Search/QVSearchResultCellItems.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchEventTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchFirmTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchJobTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchNewsTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchPeopleTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchRankingsTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchSearchAndHireTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchSyndicateTableViewCellItem.h"

namespace {

// Every row kind needs its own case here. The switch has no default, which lets a compiler warn
// when a new enumerator is left out.
std::shared_ptr<QVSearchBaseTableViewCellItem> searchRowOfClass(QVSearchCellItemClass rowClass) {
    switch (rowClass) {
    case QVSearchCellItemClass::QVSearchOtherTableViewCellItem:
        return std::make_shared<QVSearchOtherTableViewCellItem>();
    case QVSearchCellItemClass::QVSearchNewsTableViewCellItem:
        return std::make_shared<QVSearchNewsTableViewCellItem>();
    case QVSearchCellItemClass::QVSearchEventTableViewCellItem:
        return std::make_shared<QVSearchEventTableViewCellItem>();
    case QVSearchCellItemClass::QVSearchFirmTableViewCellItem:
        return std::make_shared<QVSearchFirmTableViewCellItem>();
    case QVSearchCellItemClass::QVSearchJobTableViewCellItem:
        return std::make_shared<QVSearchJobTableViewCellItem>();
    case QVSearchCellItemClass::QVSearchSearchAndHireTableViewCellItem:
        return std::make_shared<QVSearchSearchAndHireTableViewCellItem>();
    case QVSearchCellItemClass::QVSearchRankingsTableViewCellItem:
        return std::make_shared<QVSearchRankingsTableViewCellItem>();
    case QVSearchCellItemClass::QVSearchSyndicateTableViewCellItem:
        return std::make_shared<QVSearchSyndicateTableViewCellItem>();
    case QVSearchCellItemClass::QVSearchPeopleTableViewCellItem:
        return std::make_shared<QVSearchPeopleTableViewCellItem>();
    }
    // Reached only when the value equals none of the enumerators above.
    return nullptr;
}

} // namespace

// For example, an object that answers QVSearchPeopleTableViewCellItem gets a new people row whose
// searchObject is that object. Each call creates a fresh item; none is cached or shared.
std::shared_ptr<QVSearchBaseTableViewCellItem>
QVSearchResultCellItems::cellItemForSearchObject(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return nullptr;
    auto item = searchRowOfClass(object->getSearchCellItemClass());
    if (item) item->searchObject = object;
    return item;
}
