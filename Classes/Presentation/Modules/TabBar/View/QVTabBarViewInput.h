#pragma once

#include "Platform/Foundation/URL.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class ModuleInput;
}

class QVChatMessage;

// What the tab bar presenter tells its view.
class QVTabBarViewInput {
public:
    virtual ~QVTabBarViewInput() = default;

    // Selects the feed tab.
    virtual void setupInitialState() = 0;
    // The module inputs of the tab screens, in tab order.
    virtual std::vector<std::shared_ptr<platform::ModuleInput>> submoduleInputs() = 0;
    virtual void showNewMessagesBannerWithPhotoURLs(const std::vector<platform::URL>& urls) = 0;
    virtual void hideNewMessagesBanner() = 0;
    // Dismisses, animated, whatever is presented over the tab bar.
    virtual void dismissModalContent() = 0;
    // Runs the block once nothing presented over the tab bar is being dismissed any more: at once
    // when nothing is, else when that dismissal has ended.
    virtual void performAfterModalDismissal(std::function<void()> block) = 0;
    // Pops, without animation, every screen pushed above the tab bar.
    virtual void popToSelf() = 0;
    virtual void showAccountModule() = 0;
    virtual void showBookmarksModule() = 0;
    virtual void showFeedModule() = 0;
    virtual void showContactsModule() = 0;
    virtual void showNotificationsModule() = 0;
    virtual void showPushNotificationsPopup() = 0;
    virtual void showNotificationForMessageOnline(const std::shared_ptr<QVChatMessage>& message,
                                                  bool online) = 0;
};
