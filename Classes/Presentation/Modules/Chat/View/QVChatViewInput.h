#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBaseObject;
class QVFeedObject;

// What the conversation presenter tells its view.
class QVChatViewInput : public virtual QVBaseViewInput {
public:
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

    virtual void setupInitialState() = 0;
    virtual bool isRootView() = 0;
    virtual void showCloseButton() = 0;
    virtual void showLoading() = 0;
    virtual void finishLoading() = 0;
    // The title view's first line (the controller's own title is the navigation title).
    virtual void setChatTitle(const std::optional<std::string>& title) = 0;
    virtual void setSubtitle(const std::string& subtitle) = 0;
    virtual void setMessageText(const std::optional<std::string>& text) = 0;
    // Answers whether the bar shows a card for the object: only a card it shows may be sent.
    virtual bool setMessageContent(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void triggerReverseInfiniteScrollInitially(bool initially) = 0;
    virtual void enableReverseInfiniteScrolling() = 0;
    virtual void disableReverseInfiniteScrolling() = 0;
    virtual void endReverseInfiniteScrollAnimation() = 0;
    virtual void startEditing() = 0;
    virtual void endEditing() = 0;
    virtual void setupGroupChatNavigation() = 0;
    virtual void setupTetATetChatNavigationWithHiddenAddButton(bool hidden) = 0;
    virtual void displayObjects(const Objects& objects) = 0;
    virtual void updateObjects(const Objects& objects) = 0;
    virtual void appendObjects(const Objects& objects) = 0;
    virtual void prependObjects(const Objects& objects) = 0;
    virtual void removeObjects(const Objects& objects) = 0;
    virtual void prependSystemNotice(const std::string& notice) = 0;
    virtual void removeTopSystemNotice() = 0;
    virtual void appendTypingNotice(const std::string& notice) = 0;
    virtual void removeTypingNotice() = 0;
    virtual void scrollToBottomAnimated(bool animated) = 0;
};
