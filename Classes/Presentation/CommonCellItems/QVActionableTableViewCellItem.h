#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItemAction.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <functional>
#include <memory>

class QVActionableTableViewCellItemActionTarget;
class QVBaseObject;
class QVSwipeButton;
class QVSwipeableTableViewCell;

// The base of the content rows that offer the six swipe actions: Share, Discuss and Bookmark on
// the right, Report, Downvote and More on the left. It binds the buttons to its action target on
// every configuration, shows the Share and Downvote loaders while the host says those actions run
// and the Bookmark button selected for a bookmarked object, and reports the start of a sideways
// drag.
class QVActionableTableViewCellItem
    : public KVBTableViewCellItem,
      public platform::ScrollViewDelegate,
      public std::enable_shared_from_this<QVActionableTableViewCellItem> {
public:
    using Action = QVActionableTableViewCellItemAction;

    enum ButtonTag : int64_t {
        kShareTag = 171,
        kDiscussTag = 181,
        kBookmarkTag = 191,
        kReportTag = 271,
        kDownvoteTag = 281,
        kMoreTag = 291,
    };
    static constexpr double kButtonTitleFontSize = 10;

    bool shareLoaderEnabled = false;
    bool downvoteLoaderEnabled = false;
    // Shared by the rows of a list: a long feed keeps many rows, and handlers of their own would
    // cost each of them a kilobyte.
    std::shared_ptr<QVActionableTableViewCellItemActionTarget> actionTarget;

    // Tells the target the row holds at this moment; nothing without one.
    void triggerAction(Action action);

    // The object whose bookmark state the Bookmark button shows; subclasses answer their row's.
    virtual std::shared_ptr<QVBaseObject> bookmarkObject() const { return nullptr; }

    // Subclasses call it first, then fill their own views.
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void installRightButtonsForCell(const std::shared_ptr<QVSwipeableTableViewCell>& cell);
    void installLeftButtonsForCell(const std::shared_ptr<QVSwipeableTableViewCell>& cell);

    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;

private:
    // A button's handler: it triggers the action at the moment of the tap.
    std::function<void()> trigger(Action action);
};
