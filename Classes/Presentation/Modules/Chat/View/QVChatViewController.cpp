/*
 * Lays out the chat screen, a message list above an input bar, and links it to its output. User
 * actions and appearance events go out through `output`; the calls that come back change the
 * title, the bar or, through the data display manager, the rows. Every size change ends in
 * viewDidLayoutSubviews, which places list and bar from the bar's height and the keyboard's inset
 * and keeps the scroll position. Work that is queued or animated holds the screen weakly, so it
 * may outlive the screen. The views exist only from viewDidLoad on.
 */
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"

#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManager.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"

#include <algorithm>

namespace {
constexpr double kNearBottomSlack = 64;
constexpr double kInsetAnimation = 0.25;
constexpr double kTypingLeft = 8;
// A bar button and its margins on each side of the title.
constexpr double kTitleSideRoom = 64;
} // namespace

// Gives the base class's shared pointer the type of this class, so that the closures below can
// take weak references from it.
std::shared_ptr<QVChatViewController> QVChatViewController::sharedChatController() {
    return std::static_pointer_cast<QVChatViewController>(sharedController());
}

void QVChatViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    auto self = sharedChatController();
    tableView = std::make_shared<platform::TableView>(view()->bounds());
    tableView->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    view()->addSubview(tableView);
    chatInputView = QVChatInputView::create();
    chatInputView->delegate = std::static_pointer_cast<QVChatInputViewDelegate>(self);
    view()->addSubview(chatInputView);
    // The height used until the input bar asks for another through chatInputViewDidRequestHeight.
    chatInputViewHeight = 46;
    typingNoticeLabel = std::make_shared<platform::Label>();
    typingNoticeLabel->setFont(platform::Font::systemFontOfSize(12));
    typingNoticeLabel->setTextAlignment(platform::TextAlignment::Left);
    typingNoticeLabel->setAlpha(0.5);
    typingNoticeLabel->setTextColor(platform::Color::blackColor());
    // The label is a subview of the list, so its frame is in content coordinates and has to be set
    // again as the list scrolls.
    tableView->addSubview(typingNoticeLabel);
    loaderView = std::make_shared<QVLoaderView>();
    loaderView->setHidden(true);
    // Added after the list and the bar, so it lies over both.
    view()->addSubview(loaderView);
    titleView = QVChatTitleView::create();
    titleView->delegate = std::static_pointer_cast<QVChatTitleViewDelegate>(self);
    titleView->sizeToFit();
    navigationItem()->setTitleView(titleView);
    // The list keeps this handler and the screen keeps the list; a strong reference here would be
    // a cycle that frees neither.
    std::weak_ptr<QVChatViewController> weak = self;
    RefreshControls::addReverseInfiniteScrollingWithActionHandler(*tableView, [weak] {
        if (auto screen = weak.lock(); screen && screen->output)
            screen->output->didTriggerReverseInfiniteScrollEventInitially(false);
    });
    // Comes last because the output may answer at once with calls that need the views made above.
    if (output) output->didTriggerViewReadyEvent();
}

void QVChatViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (output) output->didTriggerViewWillAppearEvent();
    // Brings the bar back to the bottom edge, in case the inset of an earlier keyboard is still
    // set.
    keyboardWillHide();
}

void QVChatViewController::viewDidAppear(bool animated) {
    QVBaseViewController::viewDidAppear(animated);
    if (output) output->didTriggerViewDidAppearEvent();
}

void QVChatViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    if (output) output->didTriggerViewWillDisappearEvent();
}

void QVChatViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // The views are made in viewDidLoad; a layout pass before that has nothing to place.
    if (!tableView) return;
    const platform::Size size = view()->bounds().size;
    // Must be read before the new frame is set, as the scroll correction needs the difference.
    // With a view 800 high, a bar of 46 and a keyboard of 300, the list gets 800 - 46 - 300 = 454
    // and the bar sits from 454 to 500, right above the keyboard.
    const double oldHeight = tableView->bounds().size.height;
    tableView->setFrame(
        {0, 0, size.width, size.height - chatInputViewHeight - chatInputViewBottomInset});
    keepBottomInViewAfterHeightChange(oldHeight);
    chatInputView->setFrame({0, tableView->frame().maxY(), size.width, chatInputViewHeight});
    loaderView->setFrame(view()->bounds());
    layoutTypingNotice();
}

// The keyboard and a taller bar take their room from the list's top, not its bottom, so the newest
// rows stay just above the bar; a list scrolled to the bottom stays at the bottom.
void QVChatViewController::keepBottomInViewAfterHeightChange(double oldHeight) {
    // Positive when the list got shorter. If it goes from 600 to 300, an offset of 1000 becomes
    // 1300, so the row at the lower edge stays there; when the keyboard leaves, the change is -300
    // and the offset goes back.
    const double change = oldHeight - tableView->bounds().size.height;
    if (change == 0 || oldHeight <= 0) return;
    const platform::Point lowest = tableView->minimumContentOffset();
    const platform::Point highest = tableView->maximumContentOffset();
    // The limits are read after the resize, so the offset cannot end outside what the new height
    // allows, for instance when a growing list is already near its top.
    const double y = std::clamp(tableView->contentOffset().y + change, lowest.y, highest.y);
    tableView->setContentOffset({tableView->contentOffset().x, y});
}

void QVChatViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // The keyboard's height is only stored here; the layout pass forced below moves the list and
    // the bar at once instead of at the next update.
    chatInputViewBottomInset = frame.size.height;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void QVChatViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    chatInputViewBottomInset = 0;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// True when this screen is at the bottom of its navigation stack, and false without a navigation
// controller or with an empty stack.
bool QVChatViewController::isRootView() {
    auto navigation = navigationController();
    return navigation && !navigation->viewControllers().empty() &&
           navigation->viewControllers().front() == sharedController();
}

void QVChatViewController::showCloseButton() {
    auto self = sharedChatController();
    auto image = platform::Image::imageNamed("iconTopCancel");
    if (image) image = image->imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate);
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        image, platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self, &QVChatViewController::closeButtonPressed)));
}

void QVChatViewController::showLoading() {
    loaderView->setHidden(false);
    // The check keeps a repeated call from restarting a running animation.
    if (!loaderView->isAnimating()) loaderView->startAnimating();
}

void QVChatViewController::finishLoading() {
    loaderView->stopAnimating();
    loaderView->setHidden(true);
}

void QVChatViewController::setChatTitle(const std::optional<std::string>& title) {
    titleView->setTitle(title);
    resizeTitleView();
}

void QVChatViewController::setSubtitle(const std::string& subtitle) {
    titleView->setSubtitle(subtitle);
    resizeTitleView();
}

// The title is sized after its text, within the room the bar buttons leave, so all of it shows
// and all of it takes a tap.
void QVChatViewController::resizeTitleView() {
    // Fitting comes before the limit, so a shorter text also shrinks the view again. In a view 375
    // wide the room is 375 - 2 * 64 = 247: a title of 300 is cut to 247, one of 200 keeps its
    // width.
    titleView->sizeToFit();
    // The lower bound of 0 covers a view narrower than the two side margins, such as one without a
    // size yet.
    const double room = std::max(0.0, view()->bounds().size.width - 2 * kTitleSideRoom);
    if (titleView->bounds().size.width > room)
        titleView->setBounds({0, 0, room, titleView->bounds().size.height});
    if (auto bar = titleView->superview()) bar->setNeedsLayout();
}

void QVChatViewController::setMessageText(const std::optional<std::string>& text) {
    if (!chatInputView) return;
    // Pending layout is done first, so the bar has its current frame when the text arrives. A
    // missing text clears the field.
    view()->layoutIfNeeded();
    chatInputView->setText(text.value_or(""));
}

bool QVChatViewController::setMessageContent(const std::shared_ptr<QVFeedObject>& object) {
    // No bar to draw in yet: the card stays with the presenter until the view loads.
    if (!chatInputView) return true;
    std::shared_ptr<QVChatBaseContentView> card;
    // The card stays null without a factory or when the factory has no view for the object; the
    // bar is given that null as well, and the result is false.
    if (contentViewFactory) card = contentViewFactory->contentViewWithObject(object);
    platform::View::performWithoutAnimation([&] { chatInputView->setMessageContentView(card); });
    return card != nullptr;
}

void QVChatViewController::triggerReverseInfiniteScrollInitially(bool initially) {
    if (output) output->didTriggerReverseInfiniteScrollEventInitially(initially);
}

void QVChatViewController::enableReverseInfiniteScrolling() {
    if (auto control = RefreshControls::reverseInfiniteScrollingRefreshControl(*tableView))
        control->setEnabled(true);
}

void QVChatViewController::disableReverseInfiniteScrolling() {
    if (auto control = RefreshControls::reverseInfiniteScrollingRefreshControl(*tableView))
        control->setEnabled(false);
}

void QVChatViewController::endReverseInfiniteScrollAnimation() {
    RefreshControls::stopReverseInfiniteControlLoading(*tableView);
}

void QVChatViewController::startEditing() {
    chatInputView->becomeFirstResponder();
}

void QVChatViewController::endEditing() {
    view()->endEditing();
}

void QVChatViewController::setupGroupChatNavigation() {
    auto self = sharedChatController();
    // One answer decides both the settings button and whether the bar accepts input; without an
    // output it counts as no.
    const bool member = output && output->canShowSettingsButtonForGroupChat();
    navigationItem()->setRightBarButtonItem(
        member ? platform::BarButtonItem::createWithImage(
                     platform::Image::imageNamed("iconChatSettings"),
                     platform::BarButtonItemStyle::Plain, self,
                     platform::BarButtonItem::actionOf(
                         self, &QVChatViewController::settingsButtonPressed))
               : nullptr);
    chatInputView->setEnabled(member);
}

void QVChatViewController::setupTetATetChatNavigationWithHiddenAddButton(bool hidden) {
    auto self = sharedChatController();
    navigationItem()->setRightBarButtonItem(
        hidden ? nullptr
               : platform::BarButtonItem::createWithImage(
                     platform::Image::imageNamed("iconTopAdd"), platform::BarButtonItemStyle::Plain,
                     self,
                     platform::BarButtonItem::actionOf(self,
                                                       &QVChatViewController::addButtonPressed)));
}

void QVChatViewController::displayObjects(const Objects& objects) {
    dataDisplayManager->displayObjectsInTableView(objects, tableView);
    // The scroll is queued on the main queue and so runs after the new rows are in place.
    scrollToBottomAnimated(false);
}

void QVChatViewController::updateObjects(const Objects& objects) {
    dataDisplayManager->updateObjectsInTableView(objects, tableView);
}

void QVChatViewController::appendObjects(const Objects& objects) {
    // Has to be read before the rows go in. At offset 1400 with content 2000 and height 600 the
    // reader is at the bottom; after a row of 100 the limit would be 2100 - 600 - 64 = 1436, and
    // the same reader would count as scrolled away.
    const bool nearBottom = isNearBottom();
    // Any new batch ends the typing notice, whoever wrote the messages.
    removeTypingNotice();
    dataDisplayManager->appendObjectsInTableView(objects, tableView);
    if (nearBottom) scrollToBottomAnimated(true);
}

void QVChatViewController::prependObjects(const Objects& objects) {
    platform::View::performWithoutAnimation(
        [&] { dataDisplayManager->prependObjectsInTableView(objects, tableView); });
}

void QVChatViewController::removeObjects(const Objects& objects) {
    dataDisplayManager->removeObjectsInTableView(objects, tableView);
}

void QVChatViewController::prependSystemNotice(const std::string& notice) {
    dataDisplayManager->prependSystemNotice(notice);
}

void QVChatViewController::removeTopSystemNotice() {
    dataDisplayManager->removeTopSystemNotice();
}

void QVChatViewController::appendTypingNotice(const std::string& notice) {
    typingNoticeLabel->setText(notice);
    // Makes this screen receive scrollViewDidScroll, which keeps the notice in place while the
    // list moves. It is set here, on each notice, because the manager exists only after the first
    // display.
    dataDisplayManager->setScrollDelegate(
        std::static_pointer_cast<platform::ScrollViewDelegate>(sharedChatController()));
    platform::DispatchQueue::main()->async([weak = std::weak_ptr(sharedChatController())] {
        auto self = weak.lock();
        if (!self) return;
        // The notice takes room below the newest row; a reader at the bottom keeps it in view.
        const bool nearBottom = self->isNearBottom();
        self->isShowingTypingNotice = true;
        // The scroll waits for the end of the animation, when the inset counts towards the lowest
        // position the list can reach.
        self->setBottomInset(kTypingNoticeHeight, [weak = std::weak_ptr(self), nearBottom] {
            if (auto screen = weak.lock(); screen && nearBottom)
                screen->scrollToBottomAnimated(true);
        });
    });
}

void QVChatViewController::removeTypingNotice() {
    // The flag is cleared before the inset changes, so the layout inside that animation already
    // moves the label down and out of sight.
    isShowingTypingNotice = false;
    setBottomInset(0);
}

void QVChatViewController::setBottomInset(double inset, std::function<void()> completion) {
    platform::View::animate(
        kInsetAnimation,
        [weak = std::weak_ptr(sharedChatController()), inset] {
            auto self = weak.lock();
            if (!self) return;
            // Only the bottom value changes; the other edges keep what was set elsewhere.
            platform::EdgeInsets insets = self->tableView->contentInset();
            insets.bottom = inset;
            self->tableView->setContentInset(insets);
            // Runs inside the animation block so that the label moves together with the inset.
            self->layoutTypingNotice();
        },
        [completion = std::move(completion)](bool) {
            // Called whether or not the animation ran to its end, as its result is ignored.
            if (completion) completion();
        });
}

bool QVChatViewController::isNearBottom() const {
    const double height = tableView->bounds().size.height;
    const double content = tableView->contentSize().height;
    // A list shorter than its frame is always at the bottom. Otherwise the slack counts: with
    // content 2000 and height 600 an offset of 1336 is near the bottom and 1335 is not.
    return height > content || tableView->contentOffset().y >= content - height - kNearBottomSlack;
}

void QVChatViewController::scrollToBottomAnimated(bool animated) {
    // Queued so that it runs after the current change to the rows or the inset.
    platform::DispatchQueue::main()->async([weak = std::weak_ptr(sharedChatController()),
                                            animated] {
        auto self = weak.lock();
        // A finger on the list wins: the request is dropped, not put off.
        if (!self || self->tableView->isDragging()) return;
        // Brings the content size up to date with new rows; without it the bottom would be worked
        // out from the old size.
        self->tableView->layoutIfNeeded();
        // The bottom counts the room under the bars: rows that fit under the navigation bar but
        // not above the input bar still scroll up.
        const platform::Point bottom = self->tableView->maximumContentOffset();
        self->tableView->setContentOffsetAnimated({self->tableView->contentOffset().x, bottom.y},
                                                  animated);
    });
}

void QVChatViewController::layoutTypingNotice() {
    if (!tableView || !typingNoticeLabel) return;
    const double height = tableView->bounds().size.height;
    // The notice sits under the last row or at the lower edge of the list, whichever is lower.
    // With height 600, inset 20 and offset 0, content of 200 gives max(200, 580) = 580, at the
    // edge; content of 2000 gives 2000, out of sight until the reader scrolls down.
    double y = std::max(tableView->contentSize().height,
                        tableView->contentOffset().y + height - tableView->contentInset().bottom);
    // A hidden notice is pushed down by its own height, below the visible part, so it slides in
    // and out rather than blinking.
    if (!isShowingTypingNotice) y += kTypingNoticeHeight;
    typingNoticeLabel->setFrame(
        {kTypingLeft, y, tableView->bounds().size.width - 2 * kTypingLeft, kTypingNoticeHeight});
}

void QVChatViewController::chatTitleViewDidRequestAction(QVChatTitleView&) {
    if (output) output->didTriggerChatTitleEvent();
}

void QVChatViewController::chatInputViewDidRequestHeight(QVChatInputView&, double height) {
    // Beyond the maximum the bar stops growing, so a long text cannot take over the list's room.
    chatInputViewHeight = std::min(height, kMaximumInputHeight);
    platform::View::animate(kInsetAnimation, [weak = std::weak_ptr(sharedChatController())] {
        if (auto self = weak.lock()) {
            // The stored height takes effect in viewDidLayoutSubviews; forcing that pass inside
            // the animation makes the list and the bar move together.
            self->view()->setNeedsLayout();
            self->view()->layoutIfNeeded();
        }
    });
}

void QVChatViewController::chatInputViewDidRequestSendText(QVChatInputView&,
                                                           const std::string& text) {
    if (output) output->didRequestSendText(text);
}

void QVChatViewController::chatInputViewDidRequestContentSearch(QVChatInputView&) {
    if (output) output->didTriggerContentSearchEvent();
}

void QVChatViewController::chatInputViewDidRemoveContent(QVChatInputView&) {
    if (output) output->didTriggerRemoveMessageContentEvent();
}

void QVChatViewController::chatInputViewTextDidChange(QVChatInputView& inputView) {
    if (output) output->didChangeText(inputView.text());
}

void QVChatViewController::scrollViewDidScroll(platform::ScrollView&) {
    // The visible edge moves in content coordinates with each scroll step, so a notice held at
    // that edge must be placed anew.
    layoutTypingNotice();
}

void QVChatViewController::closeButtonPressed(const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerCancelEvent();
}

void QVChatViewController::settingsButtonPressed(const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerGroupChatSettingsEvent();
}

void QVChatViewController::addButtonPressed(const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerNewGroupChatEvent();
}
