#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChat;

// What the picker's presenter tells its screen.
class QVChatsUsersViewInput : public virtual QVBaseViewInput {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;

    virtual void setupInitialState() = 0;
    // The navigation item's title; the screen's own title stays unset.
    virtual void setTitle(const std::string& title) = 0;
    // Shows the spinner and, unless a reload runs, starts one on the next turn.
    virtual void triggerPullToRefresh() = 0;
    virtual void endPullToRefreshAnimation() = 0;
    virtual void endInfiniteScrollAnimation() = 0;
    virtual void enablePullToRefresh(bool enabled) = 0;
    virtual void enableInfiniteScroll(bool enabled) = 0;
    // None empties the list like an empty list.
    virtual void displayObjects(const std::optional<Chats>& chats) = 0;
    virtual void appendObjects(const Chats& chats) = 0;
    virtual void disableObjects(const Chats& chats) = 0;
    virtual void selectObjects(const Chats& chats) = 0;
    virtual Chats displayedObjects() = 0;
    virtual Chats selectedObjects() = 0;
    // The loader covers the screen and both bar buttons are off meanwhile.
    virtual void showLoaderView() = 0;
    virtual void hideLoaderView() = 0;
    virtual void enableSearchModeAnimated() = 0;
    virtual void disableSearchModeAnimated() = 0;
};
