#pragma once

#include <memory>
#include <string>

class QVChatMessage;

// The conversation view's events, each sent once per member action.
class QVChatViewOutput {
public:
    virtual ~QVChatViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didTriggerViewDidAppearEvent() = 0;
    virtual void didTriggerViewWillDisappearEvent() = 0;
    virtual void didTriggerInfiniteScrollEvent() = 0;
    // Older history: scrolling to the top, or the presenter's own first page.
    virtual void didTriggerReverseInfiniteScrollEventInitially(bool initially) = 0;
    virtual void didTriggerContentSearchEvent() = 0;
    virtual void didTriggerRemoveMessageContentEvent() = 0;
    virtual void didTriggerCancelEvent() = 0;
    virtual void didTriggerChatTitleEvent() = 0;
    virtual void didTriggerGroupChatSettingsEvent() = 0;
    virtual void didTriggerNewGroupChatEvent() = 0;
    virtual void didSelectContent(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void didSelectProfile(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void didSelectMessage(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void didRequestSendText(const std::string& text) = 0;
    virtual void didChangeText(const std::string& text) = 0;
    // Whether the member still belongs to the group, so may change it and write.
    virtual bool canShowSettingsButtonForGroupChat() = 0;
};
