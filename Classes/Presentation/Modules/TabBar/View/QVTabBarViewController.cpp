/*
 * Hosts the application's tabs and links them with the presenter behind output. Lifecycle events,
 * consent to push notifications and the closing of the new messages popover go out to output,
 * while calls in the other direction switch tabs, show the popover or hand a message to the banner
 * manager. Two numberings of tabs are in play: tabScreens_ follows the fixed order of
 * kTabSceneIdentifiers, whereas viewControllers() holds only the screens that were made. The
 * popover is held weakly, so each use has to lock it first.
 */
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVPhotosListView.h"
#include "Classes/Presentation/Modules/Base/QVModalDismissal.h"
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/View/PushNotificationsPopup/QVPushNotificationsPopup.h"
#include "Classes/Presentation/Modules/TabBar/View/QVNotificationsDisplayManager.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewOutput.h"
#include "Kit/JDWPopoverView/JDWPopoverView.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarItem.h"

#include <limits>

std::shared_ptr<QVTabBarViewController>
QVTabBarViewController::instantiateWithTabsOfStoryboard(platform::Storyboard& storyboard) {
    auto controller = std::make_shared<QVTabBarViewController>();
    const auto definition =
        platform::StoryboardRegistry::shared().definitionNamed(storyboard.name());
    std::vector<std::shared_ptr<platform::ViewController>> screens;
    for (size_t index = 0; index < kTabSceneIdentifiers.size(); ++index) {
        // A scene the storyboard lacks is skipped: were the second one absent, the third screen
        // would become the second tab yet keep slot 2 in tabScreens_. Without a definition for the
        // storyboard no tab is made.
        if (!definition || !definition->scene(kTabSceneIdentifiers[index])) continue;
        auto screen =
            storyboard.instantiateViewControllerWithIdentifier(kTabSceneIdentifiers[index]);
        controller->tabScreens_[index] = screen;
        screens.push_back(std::move(screen));
    }
    controller->setViewControllers(std::move(screens));
    return controller;
}

void QVTabBarViewController::viewDidLoad() {
    platform::TabBarController::viewDidLoad();
    setDelegate(std::dynamic_pointer_cast<QVTabBarViewController>(shared_from_this()));
    platform::TabBarItem::setAppearanceTitlePositionAdjustment({0, -2});
    view()->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    navigationItem()->setHidesBackButton(true);
    longPressGestureRecognizer_ = std::make_shared<platform::LongPressGestureRecognizer>();
    longPressGestureRecognizer_->setMinimumPressDuration(kDebugOptionsPressDuration);
    longPressGestureRecognizer_->addTarget(
        std::dynamic_pointer_cast<QVTabBarViewController>(shared_from_this()),
        "navigationBarLongPressed:", &QVTabBarViewController::navigationBarLongPressed);
    if (auto navigation = navigationController())
        navigation->navigationBar()->addGestureRecognizer(longPressGestureRecognizer_);
    // Whatever its name suggests, the flag means that the first appearance is still to come;
    // viewDidAppear() clears it.
    isViewDidAppearInitially_ = true;
    // Told last, so that the delegate and the recognizer are in place if output calls back at
    // once.
    if (output) output->didTriggerViewReadyEvent();
}

void QVTabBarViewController::viewWillAppear(bool animated) {
    platform::TabBarController::viewWillAppear(animated);
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVTabBarViewController::viewDidAppear(bool animated) {
    platform::TabBarController::viewDidAppear(animated);
    if (!isViewDidAppearInitially_) return;
    // Cleared before the call, so that output hears of the first appearance once per loaded view
    // even if the call leads to another appearance.
    isViewDidAppearInitially_ = false;
    if (output) output->didTriggerViewDidAppearInitiallyEvent();
}

void QVTabBarViewController::navigationBarLongPressed(
    const std::shared_ptr<platform::GestureRecognizer>&) {}

// The tab bar has presented nothing yet: what is presented now is the sign-in's, whose dismissal
// is already under way and ends on its own.
void QVTabBarViewController::setupInitialState() {
    if (auto screen = tabScreens_[kFeedTabIndex].lock()) setSelectedViewController(screen);
}

std::vector<std::shared_ptr<platform::ModuleInput>> QVTabBarViewController::submoduleInputs() {
    std::vector<std::shared_ptr<platform::ModuleInput>> inputs;
    for (const auto& controller : viewControllers()) {
        // Tabs without a module input are left out, so positions in the result need not match tab
        // positions.
        if (auto input = platform::ViewControllerTransitionHandler::moduleInputOf(controller))
            inputs.push_back(std::move(input));
    }
    return inputs;
}

// Finds the tab by the type of its module input, as kContactsTabIndex would not fit the tab bar
// once an earlier scene is absent. Falls back to 0 when no tab has such an input.
size_t QVTabBarViewController::contactsTabIndex() const {
    const auto& controllers = viewControllers();
    for (size_t index = 0; index < controllers.size(); ++index) {
        auto input = platform::ViewControllerTransitionHandler::moduleInputOf(controllers[index]);
        if (std::dynamic_pointer_cast<QVChatsContactsModuleInput>(input)) return index;
    }
    return 0;
}

platform::Point QVTabBarViewController::popoverAnchorPoint() {
    const auto& items = tabBar()->items();
    const size_t index = contactsTabIndex();
    // The origin is returned when the tab bar has too few items or the item's view is not in a
    // hierarchy, for then there is no frame to convert.
    if (index >= items.size()) return {};
    auto itemView = items[index]->view();
    if (!itemView || !itemView->superview()) return {};
    // The item's frame is in its superview's coordinates, while the popover is placed in view().
    // An item spanning 75 to 150 with its top at 734 gives (112.5, 744), a point 10 below the
    // item's top edge.
    const auto frame = itemView->superview()->convertRectToView(itemView->frame(), view());
    return {frame.midX(), frame.minY() + 10};
}

void QVTabBarViewController::showNewMessagesBannerWithPhotoURLs(
    const std::vector<platform::URL>& urls) {
    const auto point = popoverAnchorPoint();
    // Leaving the width open lets the list report the width its photos need at the fixed height.
    const platform::Size fitting{std::numeric_limits<double>::max(), kPopoverHeight};
    // A popover that still exists gets the new photos and is shown at a freshly computed point,
    // keeping its styling and delegate and skipping the fade-in.
    if (auto popover = contactsPopoverView_.lock()) {
        auto photos = std::dynamic_pointer_cast<QVPhotosListView>(popover->contentView());
        if (photos) {
            photos->setPhotoURLs(urls);
            popover->preferedContentSize = photos->sizeThatFits(fitting);
        }
        popover->showFromPointInContainer(point, view());
        return;
    }
    auto photos = std::make_shared<QVPhotosListView>();
    photos->setPhotoURLs(urls);
    photos->setContentInsets({5, 12, 5, 12});
    photos->setInteritemSpacing(12);
    auto popover = std::make_shared<JDWPopoverView>();
    popover->setBackgroundColor(platform::Color::whiteColor());
    popover->setDelegate(std::dynamic_pointer_cast<QVTabBarViewController>(shared_from_this()));
    popover->setContentInsets({0, 0, 0, 0});
    popover->containerInsets = {0, 0, 0, 0};
    popover->setShadowColor(platform::Color::blackColor());
    popover->setShadowRadius(8);
    popover->setShadowOpacity(0.15);
    popover->setBorderWidth(1);
    popover->setBorderColor(ApplicationColors::qv_grayNotificationBorderColor());
    popover->setCornerRadius(4);
    popover->setTriangleSize({20, 10});
    popover->setTriangleType(1);
    popover->setPreferedTriangleOffset(0.5);
    popover->preferedContentSize = photos->sizeThatFits(fitting);
    popover->setPreferedTriangleSide(JDWPopoverView::TriangleSide::Bottom);
    popover->setContentView(photos);
    popover->showFromPointInContainer(point, view());
    // Once the popover has left the screen and nothing else holds it, this pointer expires and the
    // next call builds a new one.
    contactsPopoverView_ = popover;
    popover->setAlpha(0);
    platform::View::animate(kPopoverAnimationDuration, [popover] { popover->setAlpha(1); });
}

void QVTabBarViewController::hideNewMessagesBanner() {
    auto popover = contactsPopoverView_.lock();
    if (!popover) return;
    if (output) output->didHideNewMessagesBanner();
    // The closures own the popover, so it lives until the fade ends and only then leaves its
    // superview.
    platform::View::animate(
        kPopoverAnimationDuration, [popover] { popover->setAlpha(0); },
        [popover](bool) { popover->removeFromSuperview(); });
}

// A tab switch asks for the dismissal twice (the presenter, then the tab itself): one already
// under way is not asked again, as the platform refuses that with a warning.
void QVTabBarViewController::dismissModalContent() {
    auto presented = presentedViewController();
    if (presented && !presented->isBeingDismissed()) dismissViewControllerAnimated(true);
}

void QVTabBarViewController::performAfterModalDismissal(std::function<void()> block) {
    whenModalDismissalEnds(std::static_pointer_cast<platform::ViewController>(shared_from_this()),
                           [block = std::move(block)](const auto&) { block(); });
}

void QVTabBarViewController::popToSelf() {
    auto navigation = navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    auto self = shared_from_this();
    // A pop is asked for only if this controller is itself on the stack; when it sits inside
    // another container there, the call does nothing.
    if (std::find(stack.begin(), stack.end(), self) == stack.end()) return;
    navigation->popToViewController(std::static_pointer_cast<platform::ViewController>(self),
                                    false);
}

void QVTabBarViewController::showTab(size_t index) {
    dismissModalContent();
    // The index is a slot of tabScreens_, so an absent scene shifts nothing: its slot is empty and
    // the selection stays, though modal content is dismissed all the same.
    if (auto screen = tabScreens_[index].lock()) setSelectedViewController(screen);
}

void QVTabBarViewController::showAccountModule() {
    showTab(kAccountTabIndex);
}

void QVTabBarViewController::showBookmarksModule() {
    showTab(kBookmarksTabIndex);
}

void QVTabBarViewController::showFeedModule() {
    showTab(kFeedTabIndex);
}

void QVTabBarViewController::showContactsModule() {
    showTab(kContactsTabIndex);
}

void QVTabBarViewController::showNotificationsModule() {
    showTab(kNotificationsTabIndex);
}

void QVTabBarViewController::showPushNotificationsPopup() {
    auto popup = std::make_shared<QVPushNotificationsPopup>();
    popup->delegate = std::dynamic_pointer_cast<QVTabBarViewController>(shared_from_this());
    popup->show();
}

void QVTabBarViewController::showNotificationForMessageOnline(
    const std::shared_ptr<QVChatMessage>& message, bool online) {
    // Without a manager the message is dropped in silence.
    if (notificationsDisplayManager)
        notificationsDisplayManager->displayNotificationForMessageOnline(message, online);
}

bool QVTabBarViewController::tabBarControllerShouldSelectViewController(
    const std::shared_ptr<platform::TabBarController>&,
    const std::shared_ptr<platform::ViewController>& viewController) {
    if (auto screen = std::dynamic_pointer_cast<QVBaseViewController>(viewController)) {
        // The selection has not changed yet at this point, so equality means a tap on the tab
        // already open, and its content scrolls to the top.
        if (viewController == selectedViewController()) screen->scrollContentToTopAnimated(true);
    }
    auto input = platform::ViewControllerTransitionHandler::moduleInputOf(viewController);
    // Choosing the chats also takes down the popover that announces new messages; the choice
    // itself is allowed whatever the tab.
    if (std::dynamic_pointer_cast<QVChatsContactsModuleInput>(input) && contactsPopoverView())
        hideNewMessagesBanner();
    return true;
}

// Only a touch on the bubble itself opens the chats: the popover's frame also holds its shadow's
// margins, and a touch there belongs to whatever lies under it.
void QVTabBarViewController::popoverViewTouchedAtPoint(JDWPopoverView& popoverView,
                                                       platform::Point point) {
    // A popover already removed from its superview has nothing on screen to touch, so a late
    // report is ignored.
    if (!popoverView.superview()) return;
    if (!popoverView.calculatePopoverRect().contains(point) &&
        !popoverView.triangleRect().contains(point))
        return;
    showContactsModule();
    hideNewMessagesBanner();
}

void QVTabBarViewController::pushNotificationsPopupDidRequestPermissions(
    QVPushNotificationsPopup&) {
    // The popup hides itself when this call returns, so nothing here closes it.
    if (output) output->didTriggerPushNotificationsPermissionsEvent();
}
