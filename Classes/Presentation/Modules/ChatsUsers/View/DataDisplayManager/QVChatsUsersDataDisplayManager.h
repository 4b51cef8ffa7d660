#pragma once

#include <memory>
#include <optional>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVChat;
class QVChatsUsersCellItemsFactory;
class QVChatsUsersViewOutput;
namespace platform {
class ScrollViewDelegate;
class TableView;
} // namespace platform

// The picker's list: one section, a spacer of the top offset first while it is above 0 (row
// indexes count it), then a row per chat. Disabling and selecting match rows by chat identifier,
// so a reloaded chat with a new unread count or last message keeps its row's state. Nothing
// happens before the first display. Main thread only.
class QVChatsUsersDataDisplayManager final {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;

    std::shared_ptr<QVChatsUsersCellItemsFactory> cellItemsFactory;
    // Held for the module; the list sends it nothing itself.
    std::shared_ptr<QVChatsUsersViewOutput> output;
    std::weak_ptr<platform::ScrollViewDelegate> tableViewManagerScrollDelegate;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    double topOffset() const { return topOffset_; }
    // Takes effect at the next display.
    void setTopOffset(double offset) { topOffset_ = offset; }
    // Resizes, inserts or removes the spacer (fading when animated).
    void setTopOffsetAnimated(double offset, bool animated);

    // The first call binds the list to the table; later ones ignore the table given.
    void displayObjectsInTableView(const std::optional<Chats>& chats,
                                   const std::shared_ptr<platform::TableView>& tableView);
    void appendObjectsInTableView(const Chats& chats,
                                  const std::shared_ptr<platform::TableView>& tableView);
    // Disabled rows ignore touches and are drawn faded; only a new display enables them again.
    void disableObjects(const Chats& chats);
    // Without telling the output.
    void selectObjects(const Chats& chats);
    Chats displayedObjects() const;
    Chats selectedObjects() const;

private:
    std::shared_ptr<KVBTableViewSectionItemProtocol> section() const;

    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    double topOffset_ = 0;
};
