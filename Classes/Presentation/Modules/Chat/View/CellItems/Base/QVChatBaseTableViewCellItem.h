#pragma once

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCellDelegate.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentViewDelegate.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QVChatBaseTableViewCell;
class QVChatMessage;

// The row of one message: a bubble cell whose class the subclass names. It forwards a tap on the
// content and on the sender's avatar or name to its blocks, with its message. Its height is asked
// of the cell class and kept for the width and flags it was measured with, so a table that asks
// every row again after a change does not measure every text again. Main thread only.
class QVChatBaseTableViewCellItem
    : public KVBTableViewCellItem,
      public QVChatBaseContentViewDelegate,
      public QVChatBaseTableViewCellDelegate,
      public std::enable_shared_from_this<QVChatBaseTableViewCellItem> {
public:
    using MessageBlock = std::function<void(const std::shared_ptr<QVChatMessage>& message)>;

    bool shouldShowStatus = true;
    bool shouldShowSender = false;
    bool shouldShowAvatar = false;
    bool shouldShowBubble = true;
    std::shared_ptr<QVChatMessage> object;
    MessageBlock didRequestContentBlock;
    MessageBlock didRequestProfileBlock;

    virtual std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

    void chatContentViewDidRequestContent(QVChatBaseContentView& contentView) override;
    void chatTableViewCellDidRequestProfile(QVChatBaseTableViewCell& cell) override;

protected:
    // The row's height at a table width, from the cell class.
    virtual double cellHeightForWidth(double width) const;
    // The message's text, empty without one.
    std::string messageText() const;

private:
    struct MeasuredHeight {
        double width;
        bool showingDate;
        bool showingSender;
        std::string text;
        double height;
    };
    std::optional<MeasuredHeight> measuredHeight_;
};
