#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class KVBTableViewCellItem;
class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVChat;
class QVChatsCellItemsFactory;
class QVChatsContactsViewOutput;
namespace platform {
class ScrollViewDelegate;
class TableView;
} // namespace platform

// A chat list of the contacts tab: one section, a spacer of the top offset first while it is
// above 0 (row indexes count it), then a row per chat. Rows are matched by chat identifier. Main
// thread only.
class QVChatsDataDisplayManager final {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using CellItems = std::vector<std::shared_ptr<KVBTableViewCellItem>>;

    std::shared_ptr<QVChatsContactsViewOutput> output;
    std::shared_ptr<QVChatsCellItemsFactory> cellItemsFactory;
    std::weak_ptr<platform::ScrollViewDelegate> tableViewManagerScrollDelegate;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    double topOffset() const { return topOffset_; }
    // Takes effect at the next display.
    void setTopOffset(double offset) { topOffset_ = offset; }
    void setTopOffsetAnimated(double offset, bool animated);

    void
    displayObjectsInTableViewUsersModeEnabled(const Chats& chats,
                                              const std::shared_ptr<platform::TableView>& tableView,
                                              bool usersModeEnabled);
    // Reconfigures the rows on screen in place; the others take the mode when shown next.
    void reloadObjectsWithContactsMode(bool usersModeEnabled);
    void addObjectsAtIndexesAnimatedUsersModeEnabled(const Chats& chats,
                                                     const std::set<int64_t>& indexes,
                                                     bool animated, bool usersModeEnabled);
    void appendObjectsUsersModeEnabled(const Chats& chats, bool usersModeEnabled);
    void removeObjectsAnimated(const Chats& chats, bool animated);
    Chats displayedObjects() const;
    Chats selectedObjects() const;
    // Without telling the presenter.
    void selectObjects(const Chats& chats);
    void deselectAllObjects();
    CellItems
    cellItemsWithObjectFromSectionItem(const std::shared_ptr<QVChat>& chat,
                                       const KVBTableViewSectionItemProtocol& sectionItem) const;

private:
    CellItems itemsFor(const Chats& chats, bool usersModeEnabled);
    std::shared_ptr<KVBTableViewSectionItemProtocol> section() const;

    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    double topOffset_ = 0;
};
