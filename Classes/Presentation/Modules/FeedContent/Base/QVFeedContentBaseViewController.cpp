/*
 * Runs what content pages share on screen: a close button, a floating chat button, a bookmark
 * button and the insets that keep lists clear of the bars and the chat button. Button presses go
 * to the presenter through output, and the presenter's bookmark results come back as icon changes
 * and alerts. viewDidLoad builds the chat button and the touch recognizer, which layout and the
 * show and hide methods then use. Two flags steer the chat button: chatButtonVisible decides where
 * layout puts it, chatButtonTransformed whether it is scaled down.
 */
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIScrollView+Frame.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVTouchGestureRecognizer.h"
#include "Classes/Presentation/Protocols/QVScrollView.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/GestureRecognizerState.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/LayerAnimation.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"

#include <iostream>

QVFeedContentBaseViewController::~QVFeedContentBaseViewController() {
    std::cerr << "~QVFeedContentBaseViewController\n";
}

void QVFeedContentBaseViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    interactivePopEnabled = true;
    auto self = std::static_pointer_cast<QVFeedContentBaseViewController>(sharedController());
    if (auto navigation = navigationController()) {
        const auto& stack = navigation->viewControllers();
        // A page inside a pager is not on the stack itself, so a stack of one counts as the root
        // too. With an empty stack both tests fail and no close button is made.
        if ((!stack.empty() && stack.front().get() == this) || stack.size() == 1) {
            // Template rendering draws the icon in the bar's tint colour instead of its own
            // colours.
            auto image = platform::Image::imageNamed("iconTopCancel");
            if (image)
                image = image->imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate);
            navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
                image, platform::BarButtonItemStyle::Plain, self,
                platform::BarButtonItem::actionOf(
                    self, &QVFeedContentBaseViewController::closeButtonPressed)));
        }
    }

    chatButton_ = std::make_shared<platform::Button>(platform::Button::Type::System);
    chatButton_->setImage(platform::Image::imageNamed("iconChat"), platform::ControlState::Normal);
    chatButton_->setBackgroundColor(platform::Color::whiteColor());
    auto layer = chatButton_->layer();
    layer->setShadowColor(ApplicationColors::qv_greyishColor());
    layer->setShadowOpacity(1.0);
    layer->setShadowRadius(4);
    layer->setShadowOffset({0, 0});
    chatButton_->setFrame({0, 0, kChatButtonSize, kChatButtonSize});
    // Half of the size, 56 / 2 = 28, rounds the square button into a circle.
    layer->setCornerRadius(kChatButtonSize / 2);
    chatButton_->addTarget(
        self, "chatButtonPressed:", &QVFeedContentBaseViewController::chatButtonPressed,
        platform::ControlEvents::TouchUpInside);
    view()->addSubview(chatButton_);

    // The recognizer sits on the root view, so touches on the page's content reach it as well.
    // This controller is its delegate, which is what lets it work beside a list's own scrolling.
    touchGestureRecognizer_ = std::make_shared<QVTouchGestureRecognizer>();
    touchGestureRecognizer_->addTarget(self, "onTouch:", &QVFeedContentBaseViewController::onTouch);
    touchGestureRecognizer_->setDelegate(
        std::static_pointer_cast<platform::GestureRecognizerDelegate>(self));
    view()->addGestureRecognizer(touchGestureRecognizer_);

    // The button starts hidden in both senses: layout places it below the edge, and the shrink
    // sets chatButtonTransformed. Without that flag the first inflateChatButton would return at
    // once and the button would appear without growing.
    chatButtonVisible = false;
    shrinkChatButton(false);
}

void QVFeedContentBaseViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVFeedContentBaseViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    auto root = view();
    const auto size = root->bounds().size;
    // Subclasses may add views after viewDidLoad, and the button has to stay above them.
    root->bringSubviewToFront(chatButton_);
    const auto frame = chatButton_->frame();
    // On a view 375 wide and 667 high the centre's x is 375 - 28 - 16 = 331. Its y is 667 - 36 =
    // 631 when shown and 667 + 36 = 703 when hidden, which puts the button's top edge at 675, 8
    // points below the view.
    chatButton_->setCenter({size.width - frame.size.width / 2 - kChatButtonMargin,
                            chatButtonVisible ? size.height - kChatButtonCentreOffset
                                              : size.height + kChatButtonCentreOffset});
    // The button is placed on every layout, the insets on the first one alone, so later layouts
    // leave the lists' insets as they are. A subview added after the first layout gets none from
    // here.
    if (isInsetsSetup) return;
    isInsetsSetup = true;
    double barHeight = 0;
    // The pager's navigation controller has to be set before the first layout; otherwise the bar
    // counts as 0 high. With a bar of 44 and a status bar of 20, top is 64.
    if (auto navigation = pageNavigationController.lock())
        barHeight = navigation->navigationBar()->frame().size.height;
    const double top = barHeight + platform::Application::shared()->statusBarFrame().size.height;
    for (const auto& subview : root->subviews()) {
        if (auto scroll = std::dynamic_pointer_cast<platform::ScrollView>(subview)) {
            if (automaticallyAdjustsScrollViewInsets()) setListContentInsetTop(*scroll, top);
            // The shown button reaches 36 + 28 = 64 points up from the bottom edge, so an inset of
            // 72 lets the last row scroll clear of it with 8 to spare.
            Frame::setContentInsetBottom(*scroll, kChatButtonBottomInset);
        } else if (auto pages = std::dynamic_pointer_cast<QVScrollView>(subview)) {
            if (automaticallyAdjustsScrollViewInsets()) pages->setContentInsetTop(top);
            pages->setContentInsetBottom(kChatButtonBottomInset);
        }
    }
}

void QVFeedContentBaseViewController::setListContentInsetTop(platform::ScrollView& list,
                                                             double top) {
    // This is read before the inset changes, since the comparison needs the old one. A list with
    // inset 0 and offset 0 is at its top, and a new inset of 64 moves its offset to -64. A list
    // scrolled to 100 keeps its offset.
    const bool restsAtTop = list.contentOffset().y == -list.contentInset().top;
    Frame::setContentInsetTop(list, top);
    if (restsAtTop) Frame::setContentOffsetY(list, -top);
}

void QVFeedContentBaseViewController::didTriggerRetryButton() {
    if (output) output->retryButtonPressed();
}

void QVFeedContentBaseViewController::closeButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    dismissViewControllerAnimated(true);
}

void QVFeedContentBaseViewController::chatButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (output) output->chatButtonPressed();
}

// The icon is not changed on the press. It follows when the presenter reports the outcome through
// the showBookmark methods.
void QVFeedContentBaseViewController::bookmarkButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->bookmarkButtonPressed();
}

// The button shrinks when a touch begins and grows back however the touch ends, cancelled and
// failed touches included; otherwise it could stay shrunk. On a page whose button is hidden this
// goes unseen, as the button lies below the view's edge.
void QVFeedContentBaseViewController::onTouch(
    const std::shared_ptr<platform::GestureRecognizer>& recognizer) {
    switch (recognizer->state()) {
    case platform::GestureRecognizerState::Began:
        shrinkChatButton(true);
        break;
    case platform::GestureRecognizerState::Ended:
    case platform::GestureRecognizerState::Cancelled:
    case platform::GestureRecognizerState::Failed:
        inflateChatButton(true);
        break;
    default:
        break;
    }
}

void QVFeedContentBaseViewController::showChatButtonAnimated(bool animated) {
    if (chatButtonVisible) return;
    inflateChatButton(animated);
    // The flag has to be set before the layout, because viewDidLayoutSubviews reads it to choose
    // the button's place. setNeedsLayout comes first, as layoutIfNeeded does nothing when no
    // layout is pending.
    chatButtonVisible = true;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// No layout is asked for here, so the button shrinks where it stands. The next layout moves it
// below the edge.
void QVFeedContentBaseViewController::hideChatButtonAnimated(bool animated) {
    if (!chatButtonVisible) return;
    shrinkChatButton(animated);
    chatButtonVisible = false;
}

void QVFeedContentBaseViewController::shrinkChatButton(bool animated) {
    chatButtonTransformed = true;
    platform::LayerAnimation animation;
    animation.keyPath = "transform.scale";
    animation.toValue = kChatButtonHiddenScale;
    animation.duration = animated ? kChatButtonAnimationDuration : 0.001;
    // The animation does not change the layer's own transform, so it is kept in place after it
    // ends. If it were removed, the button would jump back to full size.
    animation.fillMode = platform::LayerFillMode::Forwards;
    animation.removedOnCompletion = false;
    chatButton_->layer()->addAnimation(std::move(animation), "transform.scale");
}

void QVFeedContentBaseViewController::inflateChatButton(bool animated) {
    // Growing starts from 0.001, so a button already at full size would vanish for a moment and
    // grow again without this guard.
    if (!chatButtonTransformed) return;
    chatButtonTransformed = false;
    platform::LayerAnimation animation;
    animation.keyPath = "transform.scale";
    animation.fromValue = kChatButtonHiddenScale;
    animation.toValue = 1.0;
    animation.duration = animated ? kChatButtonAnimationDuration : 0.001;
    animation.fillMode = platform::LayerFillMode::Forwards;
    // This one can be removed when it ends, because the layer's own scale is still 1. It is added
    // under the same key as the shrink, to take the place of the one held there.
    animation.removedOnCompletion = true;
    chatButton_->layer()->addAnimation(std::move(animation), "transform.scale");
}

void QVFeedContentBaseViewController::makeBookmarkButtonWithImage(const char* imageName) {
    // A page whose view is not yet in another view gets no button, and the request is not kept for
    // later.
    if (!view()->superview()) return;
    auto self = std::static_pointer_cast<QVFeedContentBaseViewController>(sharedController());
    bookmarkItem_ = platform::BarButtonItem::createWithImage(
        platform::Image::imageNamed(imageName), platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self,
                                          &QVFeedContentBaseViewController::bookmarkButtonPressed));
    navigationItem()->setRightBarButtonItem(bookmarkItem_);
    // While the page is the pager's current one, the bar shows the pager's item, so the new button
    // has to go there too.
    if (pageNavigationItem_) pageNavigationItem_->setRightBarButtonItem(bookmarkItem_);
}

void QVFeedContentBaseViewController::makeBookmarkButtonEmpty() {
    makeBookmarkButtonWithImage("iconNavBookmarkEmpty");
}

void QVFeedContentBaseViewController::makeBookmarkButtonFull() {
    makeBookmarkButtonWithImage("iconNavBookmarkFull");
}

// Copies what the page's own item holds at this moment, including a bookmark button made earlier.
// Passing null detaches the page, and later bookmark changes then reach its own item alone.
void QVFeedContentBaseViewController::setPageNavigationItem(
    std::shared_ptr<platform::NavigationItem> item) {
    pageNavigationItem_ = std::move(item);
    if (!pageNavigationItem_) return;
    auto own = navigationItem();
    pageNavigationItem_->setLeftBarButtonItem(own->leftBarButtonItem());
    pageNavigationItem_->setRightBarButtonItem(own->rightBarButtonItem());
    pageNavigationItem_->setTitle(own->title());
    pageNavigationItem_->setTitleView(own->titleView());
}

std::optional<platform::Color>
QVFeedContentBaseViewController::preferredNavigationBarTintColor() const {
    return ApplicationColors::qv_darkSkyBlueColor();
}

// The page's own touch recognizer may begin at any time; the base class decides for the others.
bool QVFeedContentBaseViewController::gestureRecognizerShouldBegin(
    const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer) {
    if (gestureRecognizer != touchGestureRecognizer_)
        return QVBaseViewController::gestureRecognizerShouldBegin(gestureRecognizer);
    return true;
}

bool QVFeedContentBaseViewController::
    gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        const std::shared_ptr<platform::GestureRecognizer>&,
        const std::shared_ptr<platform::GestureRecognizer>&) {
    return true;
}

// Nothing was added, so the icon goes back to empty. A failed removal restores the full icon in
// the same way.
void QVFeedContentBaseViewController::showBookmarkFailedWithMessage(const std::string& message) {
    showInfoAlertWithTitleMessage(QVLocalizedString("Bookmark failed"), message);
    makeBookmarkButtonEmpty();
}

void QVFeedContentBaseViewController::showBookmarkSuccess() {
    makeBookmarkButtonFull();
}

void QVFeedContentBaseViewController::showBookmarkRemoveFailedWithMessage(
    const std::string& message) {
    showInfoAlertWithTitleMessage(QVLocalizedString("Bookmark remove failed"), message);
    makeBookmarkButtonFull();
}

void QVFeedContentBaseViewController::showBookmarkRemoveSuccess() {
    makeBookmarkButtonEmpty();
}
