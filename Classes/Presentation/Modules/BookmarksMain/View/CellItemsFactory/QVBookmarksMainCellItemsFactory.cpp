/*
 * Turns feed objects into bookmark rows and carries what the user does on them to the view output.
 * cellItemsFromObjects picks a row class by the object's run-time type, and addActionsToCellItem
 * then connects each row's tap and actions. Taps and play presses arrive through blocks stored in
 * the rows, swipe actions through actionableTableViewCellItemDidTriggerAction. Each path looks up
 * output when the event happens, so a later change of output also applies to existing rows. The
 * factory must be owned by a shared_ptr before rows are made.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItemsFactory/QVBookmarksMainCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksEventTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksFirmTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksJobTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksNewsVideoTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksPeopleTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksRankingsTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksSearchAndHireTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksSyndicateTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewOutput.h"
#include "Platform/UI/TableView.h"

namespace {

// A template because the row families declare object separately, with no common base member to
// assign through.
template <class Item, class Object>
std::shared_ptr<Item> bookmarksRow(const std::shared_ptr<Object>& object) {
    auto item = std::make_shared<Item>();
    item->object = object;
    return item;
}

} // namespace

std::vector<QVBookmarksMainCellItemsFactory::CellItem>
QVBookmarksMainCellItemsFactory::cellItemsFromObjects(const std::vector<Object>& objects) {
    std::vector<CellItem> items;
    for (const auto& object : objects) {
        CellItem item;
        // The first cast that succeeds decides the row, so the order matters for an object that
        // matches more than one type. A null entry fails them all and ends up without a row.
        if (std::dynamic_pointer_cast<QVFeedJob>(object)) {
            item = bookmarksRow<QVBookmarksJobTableViewCellItem>(object);
        } else if (std::dynamic_pointer_cast<QVFeedSearchAndHire>(object)) {
            item = bookmarksRow<QVBookmarksSearchAndHireTableViewCellItem>(object);
        } else if (std::dynamic_pointer_cast<QVFeedSyndicate>(object)) {
            item = bookmarksRow<QVBookmarksSyndicateTableViewCellItem>(object);
        } else if (std::dynamic_pointer_cast<QVFeedEvent>(object)) {
            item = bookmarksRow<QVBookmarksEventTableViewCellItem>(object);
        } else if (std::dynamic_pointer_cast<QVFeedRankings>(object)) {
            item = bookmarksRow<QVBookmarksRankingsTableViewCellItem>(object);
        } else if (std::dynamic_pointer_cast<QVFeedFirm>(object)) {
            item = bookmarksRow<QVBookmarksFirmTableViewCellItem>(object);
        } else if (auto news = std::dynamic_pointer_cast<QVFeedNewsSimple>(object)) {
            // Only a news item with a video gets the row with a play button; both kinds take the
            // same object.
            if (news->hasVideo()) {
                auto video = bookmarksRow<QVBookmarksNewsVideoTableViewCellItem>(object);
                // The block is stored in the row itself, so a strong pointer to the row would form
                // a cycle and keep it alive forever. The weak factory pointer likewise lets the
                // factory go while rows remain.
                std::weak_ptr<QVBookmarksMainCellItemsFactory> weakFactory = weak_from_this();
                std::weak_ptr<QVBookmarksNewsVideoTableViewCellItem> weakRow = video;
                video->playButtonPressedBlock = [weakFactory, weakRow] {
                    auto factory = weakFactory.lock();
                    auto row = weakRow.lock();
                    auto out = factory ? factory->output.lock() : nullptr;
                    // The press is dropped if the factory, its output or the row is gone. The
                    // object is read from the row at press time, not captured earlier.
                    if (out && row)
                        out->didPressedVideoNewsPlayButton(
                            std::dynamic_pointer_cast<QVFeedNewsSimple>(row->object));
                };
                // Assigned only now because the block had to be set through the concrete type;
                // CellItem points to the base class.
                item = video;
            } else {
                item = bookmarksRow<QVBookmarksNewsSimpleTableViewCellItem>(object);
            }
        } else if (std::dynamic_pointer_cast<QVFeedPeople>(object)) {
            item = bookmarksRow<QVBookmarksPeopleTableViewCellItem>(object);
        }
        // Skipped objects leave no gap, so row indexes can differ from object indexes: of three
        // objects whose second has no row, the third lands at index 1. Take the object from the
        // row, not by position.
        if (!item) continue;
        addActionsToCellItem(item);
        items.push_back(item);
    }
    return items;
}

void QVBookmarksMainCellItemsFactory::addActionsToCellItem(const CellItem& cellItem) {
    // The select block lives in the row too, so it must not hold the row strongly.
    std::weak_ptr<QVBookmarksMainCellItemsFactory> weakFactory = weak_from_this();
    std::weak_ptr<QVActionableTableViewCellItem> weakRow = cellItem;
    cellItem->itemDidSelectBlock = [weakFactory, weakRow](platform::TableView& table,
                                                          const platform::IndexPath& indexPath) {
        // Comes before the checks, so the row is deselected even when there is no output left to
        // tell.
        table.deselectRowAtIndexPathAnimated(indexPath, true);
        auto factory = weakFactory.lock();
        auto row = weakRow.lock();
        auto out = factory ? factory->output.lock() : nullptr;
        // bookmarkObject returns the base object type, so the cast restores the feed type that the
        // output expects.
        if (out && row)
            out->didSelectFeedObject(
                std::dynamic_pointer_cast<QVFeedObject>(row->bookmarkObject()));
    };
    // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the factory, so a factory on
    // the stack cannot make rows.
    cellItem->actionTarget = shared_from_this();
}

void QVBookmarksMainCellItemsFactory::actionableTableViewCellItemDidTriggerAction(
    QVActionableTableViewCellItem& row, QVActionableTableViewCellItemAction action) {
    using Action = QVActionableTableViewCellItemAction;
    // The local strong pointer keeps the output alive until the call made below returns.
    auto out = output.lock();
    if (!out) return;
    // Null when the row has no object; it is passed on like that, so the output has to expect it.
    const auto object = std::dynamic_pointer_cast<QVFeedObject>(row.bookmarkObject());
    // There is no default case: a new action would fall through to the end unsent, but compilers
    // can warn that it is not handled.
    switch (action) {
    case Action::Share:
        return out->didTriggerShareEventWithObject(object);
    case Action::Bookmark:
        return out->didTriggerBookmarkEventWithObject(object);
    case Action::Chat:
        return out->didTriggerChatEventWithObject(object);
    case Action::Report:
        return out->didTriggerReportEventWithObject(object);
    case Action::Downvote:
        return out->didTriggerDownvoteEventWithObject(object);
    case Action::More:
        return out->didTriggerMoreEventWithObject(object);
    // The swipe movements themselves are accepted and end here; only the chosen actions are passed
    // on.
    case Action::SwipeRight:
    case Action::SwipeLeft:
        return;
    }
}
