#pragma once

#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManagerInput.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ScrollViewDelegate;
class TableView;
} // namespace platform
class KVBTableViewManager;
class QVBaseObject;
class QVChatSectionItemsFactory;
class QVChatViewOutput;

// Owns the conversation's rows: a section per batch of messages and events, oldest on top, and at
// most one notice section above them. Changes go through the table manager without row
// animation. A message row is found by the local identifier its sending device gave it, and only
// among the member's own messages: another member's message that carries the same identifier
// changes nothing. Main thread only.
class QVChatDataDisplayManager final : public QVChatDataDisplayManagerInput {
public:
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

    std::shared_ptr<QVChatViewOutput> output;
    std::shared_ptr<QVChatSectionItemsFactory> sectionItemsFactory;
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    void displayObjectsInTableView(const Objects& objects,
                                   const std::shared_ptr<platform::TableView>& tableView);
    void appendObjectsInTableView(const Objects& objects,
                                  const std::shared_ptr<platform::TableView>& tableView);
    void prependObjectsInTableView(const Objects& objects,
                                   const std::shared_ptr<platform::TableView>& tableView);
    void updateObjectsInTableView(const Objects& objects,
                                  const std::shared_ptr<platform::TableView>& tableView);
    void removeObjectsInTableView(const Objects& objects,
                                  const std::shared_ptr<platform::TableView>& tableView);
    void prependSystemNotice(const std::string& notice);
    void removeTopSystemNotice();
    void setScrollDelegate(const std::weak_ptr<platform::ScrollViewDelegate>& scrollDelegate);

    void didSelectCellWithObject(const std::shared_ptr<QVChatMessage>& message) override;
    void didRequestContent(const std::shared_ptr<QVChatMessage>& message) override;
    void didRequestProfile(const std::shared_ptr<QVChatMessage>& message) override;

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
