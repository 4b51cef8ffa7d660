#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <functional>
#include <memory>

class QVBaseObject;
class QVSwipeButton;
class QVSwipeableTableViewCell;

// The base of the content rows that offer the six swipe actions: Share, Discuss and Bookmark on
// the right, Report, Downvote and More on the left. It binds the buttons to its callbacks on every
// configuration, shows the Share and Downvote loaders while the host says those actions run and
// the Bookmark button selected for a bookmarked object, and reports the start of a sideways drag.
class QVActionableTableViewCellItem
    : public KVBTableViewCellItem,
      public platform::ScrollViewDelegate,
      public std::enable_shared_from_this<QVActionableTableViewCellItem> {
public:
    using ActionHandler = std::function<void()>;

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
    ActionHandler shareActionHandler;
    ActionHandler bookmarkActionHandler;
    ActionHandler chatActionHandler;
    ActionHandler reportActionHandler;
    ActionHandler downvoteActionHandler;
    ActionHandler moreActionHandler;
    ActionHandler swipeRightActionHandler;
    ActionHandler swipeLeftActionHandler;

    // The object whose bookmark state the Bookmark button shows; subclasses answer their row's.
    virtual std::shared_ptr<QVBaseObject> bookmarkObject() const { return nullptr; }

    // Subclasses call it first, then fill their own views.
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void installRightButtonsForCell(const std::shared_ptr<QVSwipeableTableViewCell>& cell);
    void installLeftButtonsForCell(const std::shared_ptr<QVSwipeableTableViewCell>& cell);

    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;

private:
    // Runs the handler the item holds at the moment of the tap.
    ActionHandler runner(ActionHandler QVActionableTableViewCellItem::*handler);
};
