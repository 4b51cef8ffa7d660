#pragma once

#include "Classes/Presentation/Modules/TabBar/View/PushNotificationsPopup/QVPushNotificationsPopupDelegate.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewInput.h"
#include "Kit/JDWPopoverView/JDWPopoverViewDelegate.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarControllerDelegate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GestureRecognizer;
class LongPressGestureRecognizer;
class Storyboard;
} // namespace platform

class JDWPopoverView;
class QVNotificationsDisplayManager;
class QVTabBarViewOutput;

// The shell after sign-in: the five tab screens, the new-messages popover over the contacts tab,
// the chat banners and the push prompt. Pushed onto the root navigation; the transition handler
// of the tab bar router. Main thread only.
class QVTabBarViewController final : public platform::TabBarController,
                                     public platform::ViewControllerTransitionHandler,
                                     public platform::TabBarControllerDelegate,
                                     public QVPushNotificationsPopupDelegate,
                                     public JDWPopoverViewDelegate,
                                     public QVTabBarViewInput {
public:
    static constexpr size_t kFeedTabIndex = 0;
    static constexpr size_t kBookmarksTabIndex = 1;
    static constexpr size_t kContactsTabIndex = 2;
    static constexpr size_t kNotificationsTabIndex = 3;
    static constexpr size_t kAccountTabIndex = 4;
    static constexpr double kPopoverHeight = 32;
    static constexpr double kPopoverAnimationDuration = 0.2;
    static constexpr double kDebugOptionsPressDuration = 3.0;
    // The scenes of the tab screens, in tab order, in the tab bar's own storyboard.
    static constexpr std::array<const char*, 5> kTabSceneIdentifiers{
        "FeedMain", "BookmarksMain", "ChatsContacts", "Notifications", "Account"};

    // The tab bar of a storyboard scene, with the tab screens that storyboard has scenes for.
    static std::shared_ptr<QVTabBarViewController>
    instantiateWithTabsOfStoryboard(platform::Storyboard& storyboard);

    std::shared_ptr<QVTabBarViewOutput> output;
    std::shared_ptr<QVNotificationsDisplayManager> notificationsDisplayManager;

    const std::shared_ptr<platform::LongPressGestureRecognizer>&
    longPressGestureRecognizer() const {
        return longPressGestureRecognizer_;
    }
    std::shared_ptr<JDWPopoverView> contactsPopoverView() const {
        return contactsPopoverView_.lock();
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return platform::InterfaceOrientationMask::Portrait;
    }
    bool shouldAutorotate() const override { return true; }

    void setupInitialState() override;
    std::vector<std::shared_ptr<platform::ModuleInput>> submoduleInputs() override;
    void showNewMessagesBannerWithPhotoURLs(const std::vector<platform::URL>& urls) override;
    void hideNewMessagesBanner() override;
    void dismissModalContent() override;
    void performAfterModalDismissal(std::function<void()> block) override;
    void popToSelf() override;
    void showAccountModule() override;
    void showBookmarksModule() override;
    void showFeedModule() override;
    void showContactsModule() override;
    void showNotificationsModule() override;
    void showPushNotificationsPopup() override;
    void showNotificationForMessageOnline(const std::shared_ptr<QVChatMessage>& message,
                                          bool online) override;

    bool tabBarControllerShouldSelectViewController(
        const std::shared_ptr<platform::TabBarController>& tabBarController,
        const std::shared_ptr<platform::ViewController>& viewController) override;
    void popoverViewTouchedAtPoint(JDWPopoverView& popoverView, platform::Point point) override;
    void pushNotificationsPopupDidRequestPermissions(QVPushNotificationsPopup& popup) override;
    // Nothing opens the debug options from here.
    void navigationBarLongPressed(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

private:
    void showTab(size_t index);
    size_t contactsTabIndex() const;
    platform::Point popoverAnchorPoint();

    // By tab index; empty where the storyboard has no screen for the tab.
    std::array<std::weak_ptr<platform::ViewController>, kTabSceneIdentifiers.size()> tabScreens_;
    std::shared_ptr<platform::LongPressGestureRecognizer> longPressGestureRecognizer_;
    std::weak_ptr<JDWPopoverView> contactsPopoverView_;
    bool isViewDidAppearInitially_ = false;
};
