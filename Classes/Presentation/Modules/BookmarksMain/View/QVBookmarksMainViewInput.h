/*
 * Lets the presenter drive the bookmarks screen without knowing the controller or its table. Rows
 * are named by their feed objects and not by index, so the presenter need not track positions. The
 * list has to be filled by displayObjects before the other row calls have an effect. The virtual
 * bases ensure that a class reaching them by several paths holds each of them once.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVVideoPlayerInput.h"
#include "Platform/UI/TableViewScrollPosition.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

class QVActionSheetAction;
class QVFeedObject;

// What the bookmarks presenter asks of its screen.
class QVBookmarksMainViewInput : public virtual QVBaseViewInput, public virtual QVVideoPlayerInput {
public:
    using Object = std::shared_ptr<QVFeedObject>;
    using Objects = std::vector<Object>;

    virtual void setupInitialState() = 0;
    virtual bool hasObjects() = 0;
    // Replaces the rows.
    virtual void displayObjects(const Objects& objects) = 0;
    // Extends the present list without rebuilding it; an empty vector changes nothing.
    virtual void addObjectsToTop(const Objects& objects) = 0;
    virtual void addObjectsToBottom(const Objects& objects) = 0;
    // Touches stop until the rows' removal has ended.
    virtual void removeObjects(const Objects& objects) = 0;
    virtual void reloadObject(const Object& object) = 0;
    // Switches the row's share loader on, and it stays on until hideShareActionForObject is called
    // for the same object.
    virtual void showShareActionForObject(const Object& object) = 0;
    virtual void hideShareActionForObject(const Object& object) = 0;
    virtual void hideActionsForObject(const Object& object) = 0;
    // The selector is spelt so throughout the module.
    virtual void scrollToObjectArScrollPosition(const Object& object,
                                                platform::TableViewScrollPosition position) = 0;
    virtual void setDropDownButtonTitle(const std::string& title) = 0;
    // The answer comes later, through the output's didSelectDropDownButtonWithTitle, or not at all
    // if the user cancels.
    virtual void showDropDownWithTitles(const std::vector<std::string>& titles) = 0;
    virtual void triggerPullToRefresh() = 0;
    virtual void endPullToRefreshAnimation() = 0;
    virtual void endInfiniteScrollAnimation() = 0;
    virtual void enableInfiniteScrolling(bool enabled) = 0;
    virtual void showShareDialogWithProviders(std::vector<std::any> providers) = 0;
    virtual void
    showMoreActions(const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) = 0;
    virtual void showDownvoteLoaderForObject(const Object& object) = 0;
    virtual void hideDownvoteLoaderForObject(const Object& object) = 0;
};
