/*
 * Runs the contacts tab: three stacked tables, of which one is shown at a time, under a floating
 * search view, a permissions panel and a loader. User actions go to the output, and the output
 * calls back to fill lists, switch tables, change the bar or enter search. Geometry has one
 * source, viewDidLayoutSubviews, which recomputes every frame and inset from the scroll offsets,
 * the search flag, the panel's alpha and the keyboard height. Methods therefore change that state
 * first and then call layoutNow, often inside an animation.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"

#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Categories/UIImage+RenderingMode.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVFakeNavigationBarView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVChatsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVContactsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewOutput.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsNavigationBar.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsSwitchView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVContactsPermissionsView.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/SegmentedControl.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"

#include <algorithm>

namespace {

// Gives null for a table that does not exist yet. Together with the null checks in endLoading and
// setEnabled, this lets the refresh methods be called before the view has loaded.
std::shared_ptr<KVBRefreshControlProtocol>
pullControl(const std::shared_ptr<platform::TableView>& table) {
    return table ? RefreshControls::pullToRefreshControl(*table) : nullptr;
}

std::shared_ptr<KVBRefreshControlProtocol>
moreControl(const std::shared_ptr<platform::TableView>& table) {
    return table ? RefreshControls::infiniteScrollingRefreshControl(*table) : nullptr;
}

void endLoading(const std::shared_ptr<KVBRefreshControlProtocol>& control) {
    if (control) control->endLoading();
}

void setEnabled(const std::shared_ptr<KVBRefreshControlProtocol>& control, bool enabled) {
    if (control) control->setEnabled(enabled);
}

} // namespace

QVChatsContactsViewController::QVChatsContactsViewController() {
    auto item = tabBarItem();
    item->setTitle(QVLocalizedString("Contacts"));
    // Top 2 and bottom -2 move the icon down by 2 points without changing its size.
    item->setImageInsets({2, 0, -2, 0});
    // Also gives the tab item its first images, so the tab has an icon before its view is loaded.
    setBadgeVisible(false);
}

// The cast is unchecked, which holds because the pointer refers to this very object. The object
// must be owned by a shared pointer, so do not call it from the constructor.
std::shared_ptr<QVChatsContactsViewController> QVChatsContactsViewController::self() {
    return std::static_pointer_cast<QVChatsContactsViewController>(sharedController());
}

std::shared_ptr<QVNavigationController>
QVChatsContactsViewController::chatsContactsNavigationController() const {
    // Inside a tab bar, the navigation stack that matters is the one around the tab bar
    // controller. Without tabs, as when the screen is presented on its own, it is the screen's own
    // stack. The result is null if there is no stack or it is of another class, and callers check
    // for that.
    if (auto tabs = tabBarController())
        return std::dynamic_pointer_cast<QVNavigationController>(tabs->navigationController());
    return std::dynamic_pointer_cast<QVNavigationController>(navigationController());
}

std::shared_ptr<platform::NavigationItem>
QVChatsContactsViewController::chatsContactsNavigationItem() {
    // A navigation bar shows the item of the controller pushed on its stack. In a tab that is the
    // tab bar controller, so titles and buttons set on this screen's own item would not appear.
    if (auto tabs = tabBarController()) return tabs->navigationItem();
    return navigationItem();
}

// Screen life.

std::shared_ptr<platform::TableView> QVChatsContactsViewController::makeTable(Block refresh,
                                                                              Block more) {
    // The list, its two refresh controls and its place in the view are set up together. Tables are
    // added before the panel, the search view and the loader, which therefore lie above them.
    auto table = std::make_shared<platform::TableView>(view()->bounds());
    table->setAllowsMultipleSelection(true);
    table->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    table->setBackgroundColor(platform::Color::clearColor());
    table->setTableFooterView(std::make_shared<platform::View>());
    view()->addSubview(table);
    RefreshControls::addPullToRefreshWithActionHandler(*table, std::move(refresh));
    RefreshControls::addInfiniteScrollingWithActionHandler(*table, std::move(more));
    return table;
}

// Builds all subviews before the first layoutNow, because the layout uses them without null
// checks. The display managers are prepared last, and then the output is told that the view is
// ready and can start to fill it.
void QVChatsContactsViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    setAutomaticallyAdjustsScrollViewInsets(false);
    std::weak_ptr<QVChatsContactsViewController> weak = self();
    switchView_ = std::make_shared<QVChatsSwitchView>();
    switchView_->setBackgroundColor(platform::Color::clearColor());
    switchView_->segmentedControl()->addTarget(
        nullptr, "switchViewSelected:",
        [weak](const std::shared_ptr<platform::Control>& sender) {
            auto screen = weak.lock();
            // A control with nothing selected reports a negative index, which must not reach the
            // cast to size_t below. The output gets the segment's title and not its index.
            auto control = std::dynamic_pointer_cast<platform::SegmentedControl>(sender);
            if (!screen || !screen->output || !control || control->selectedSegmentIndex() < 0)
                return;
            screen->output->didSelectSwitchViewItem(
                control
                    ->titleForSegmentAtIndex(static_cast<size_t>(control->selectedSegmentIndex()))
                    .value_or(""));
        },
        platform::ControlEvents::ValueChanged);
    // Makes a handler for one output event. It holds the screen weakly, since the tables that keep
    // the handlers belong to the screen, and it looks up the output at the time of the event.
    auto send = [weak](void (QVChatsContactsViewOutput::*event)()) {
        return [weak, event] {
            if (auto screen = weak.lock(); screen && screen->output) ((*screen->output).*event)();
        };
    };
    chatsTableView_ =
        makeTable(send(&QVChatsContactsViewOutput::didTriggerChatsPullToRefreshEvent),
                  send(&QVChatsContactsViewOutput::didTriggerChatsInfiniteScrollEvent));
    // Both chat tables ask for more chats through the same event. This one has an empty refresh
    // handler, and its pull control is switched off just below.
    chatsUsersTableView_ =
        makeTable([] {}, send(&QVChatsContactsViewOutput::didTriggerChatsInfiniteScrollEvent));
    setEnabled(pullControl(chatsUsersTableView_), false);
    contactsTableView_ =
        makeTable(send(&QVChatsContactsViewOutput::didTriggerContactsPullToRefreshEvent),
                  send(&QVChatsContactsViewOutput::didTriggerContactsInfiniteScrollEvent));
    permissionsView_ = QVContactsPermissionsView::create();
    permissionsView_->delegate = weak;
    Frame::setHeight(*permissionsView_, kPermissionsViewHeight);
    view()->addSubview(permissionsView_);
    searchView_ = std::make_shared<QVChatsContactsSearchView>();
    Frame::setHeight(*searchView_, kSearchViewHeight);
    searchView_->attachToHost(weak, [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        if (screen->output) screen->output->didTriggerSearchCancelEvent();
        if (screen->analyticsOutput) screen->analyticsOutput->sendTapSearchCancelAction();
    });
    view()->addSubview(searchView_);
    loaderView_ = std::make_shared<QVLoaderView>();
    loaderView_->setHidden(true);
    view()->addSubview(loaderView_);
    layoutNow();
    updateChatsTableViewInsets();
    updateChatsUsersTableViewInsets();
    updateContactsTableViewInsets();
    // The managers must be assigned before the view loads, as they receive their scroll delegate
    // and offset here. Both are needed by the first display: the delegate lets scrolling move the
    // search view, and the offset makes the spacer row on which that view lies.
    for (const auto& manager : {chatsDataDisplayManager, chatsUsersDataDisplayManager}) {
        if (!manager) continue;
        manager->tableViewManagerScrollDelegate = weak;
        manager->setTopOffset(kSearchViewHeight);
    }
    if (contactsDataDisplayManager) {
        contactsDataDisplayManager->tableViewManagerScrollDelegate = weak;
        contactsDataDisplayManager->setTopOffset(kSearchViewHeight);
    }
    if (output) output->didTriggerViewReadyEvent();
}

void QVChatsContactsViewController::viewWillAppearInitially() {
    if (output) output->didTriggerViewWillAppearInitiallyEvent();
}

void QVChatsContactsViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // Set before the output hears of the appearance, because showDefaultNavigationBar ignores
    // calls while the screen is not visible.
    isVisible_ = true;
    if (auto navigation = chatsContactsNavigationController()) {
        navigation->fakeNavigationBarView()->setAlpha(1);
        if (auto content = navigation->fakeNavigationBarContentView()) content->setAlpha(1);
        // The real bar becomes transparent so that the fake one is seen behind its title and
        // buttons. Its hidden state comes from navigationBarHidden_, so a return in the middle of
        // a search finds the bar hidden again.
        navigation->setNavigationBarBackgroundAlpha(0);
        navigation->setNavigationBarHidden(navigationBarHidden_, false);
    }
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVChatsContactsViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    isVisible_ = false;
    // The stack is shared with other screens, so they get back an opaque, visible bar. The flag
    // navigationBarHidden_ is left alone, for the next appearance to use.
    if (auto navigation = chatsContactsNavigationController()) {
        navigation->fakeNavigationBarView()->setAlpha(0);
        if (auto content = navigation->fakeNavigationBarContentView()) content->setAlpha(0);
        navigation->setNavigationBarBackgroundAlpha(1);
        navigation->setNavigationBarHidden(false, false);
    }
}

// Depends on which table is visible, so call it after showOnly. The chats users table has no name
// of its own and gives the general one.
std::string QVChatsContactsViewController::screenName() {
    if (chatsTableView_ && !chatsTableView_->isHidden()) return "Contacts: Your network";
    if (contactsTableView_ && !contactsTableView_->isHidden()) return "Contacts: All";
    return "Contacts";
}

void QVChatsContactsViewController::didTriggerRetryButton() {
    if (output) output->didTriggerRetryEvent();
}

void QVChatsContactsViewController::scrollContentToTopAnimated(bool animated) {
    for (const auto& table : {chatsTableView_, contactsTableView_, chatsUsersTableView_}) {
        // Row 0 has to exist before it can be scrolled to; a table without sections or rows is
        // passed over.
        if (!table || table->numberOfSections() == 0 || table->numberOfRowsInSection(0) == 0)
            continue;
        table->scrollToRowAtIndexPathAtScrollPositionAnimated(
            platform::IndexPath::indexPathForRowInSection(0, 0),
            platform::TableViewScrollPosition::Top, animated);
    }
}

// Layout.

void QVChatsContactsViewController::layoutNow() {
    // Lays out at once and not on the next pass. Inside an animation block this is what makes the
    // new frames part of the animation.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// The bottom of the fake bar, in this screen's coordinates.
double QVChatsContactsViewController::fakeBarBottom() {
    // Calling view() would load the view, so before loading the answer is 0.
    return isViewLoaded()
               ? QVChatsNavigationBar::fakeBarBottom(chatsContactsNavigationController(), view())
               : 0;
}

std::shared_ptr<platform::TableView> QVChatsContactsViewController::visibleTableView() const {
    for (const auto& table : {chatsTableView_, chatsUsersTableView_, contactsTableView_}) {
        if (table && !table->isHidden()) return table;
    }
    return nullptr;
}

void QVChatsContactsViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // The view can be laid out before viewDidLoad has made the tables.
    if (!chatsTableView_) return;
    // Insets come first, because changing them can move a list's content offset, and the frames
    // below are computed from that offset.
    updateChatsTableViewInsets();
    updateChatsUsersTableViewInsets();
    updateContactsTableViewInsets();
    const platform::Size size = view()->bounds().size;
    const double barBottom = fakeBarBottom();
    double searchTop = barBottom;
    // Outside search the view scrolls with the list, lying on the spacer row at the top of the
    // content: at an offset of -64 it is placed at 64, and at 0 at the top edge. In search mode it
    // stays fixed under the bar.
    if (!searchModeEnabled_) {
        auto table = visibleTableView();
        searchTop = table ? -table->contentOffset().y : 0;
    }
    searchView_->setFrame({0, searchTop, size.width, kSearchViewHeight});
    // With a bar ending at 64 and a panel of height P, a list at rest has the offset -(64 + P),
    // which puts the panel at 64. Scrolling on by 10 moves it up to 54. Pulling down by 20 would
    // give 84, but the minimum holds it at 64.
    const double panelTop =
        std::min(-(kPermissionsViewHeight + chatsTableView_->contentOffset().y), barBottom);
    permissionsView_->setFrame({0, panelTop, size.width, kPermissionsViewHeight});
    // The keyboard height replaces the bottom guide and is not added to it. In a view 667 high, a
    // keyboard of 216 leaves tables of 451.
    const double bottom =
        listsKeyboardHeight_ > 0 ? listsKeyboardHeight_ : bottomLayoutGuide().length;
    for (const auto& table : {chatsTableView_, chatsUsersTableView_, contactsTableView_})
        table->setFrame({0, 0, size.width, std::max(0.0, size.height - bottom)});
    loaderView_->setFrame(view()->bounds());
}

void QVChatsContactsViewController::updateInsets(platform::TableView& table, double top,
                                                 bool* needsOffsetUpdate) {
    // The bottom inset is carried over, since this method decides the top one alone.
    const platform::EdgeInsets current = table.contentInset();
    table.setContentInset({top, 0, current.bottom, 0});
    table.setScrollIndicatorInsets({top, 0, current.bottom, 0});
    // A null pointer means that the list is never moved from here, as for the chats users table.
    if (!needsOffsetUpdate || !*needsOffsetUpdate) return;
    std::weak_ptr<QVChatsContactsViewController> weak = self();
    std::weak_ptr<platform::TableView> weakTable =
        std::static_pointer_cast<platform::TableView>(table.shared_from_this());
    // The move waits until the current layout is over and then uses the inset of that moment.
    // Several passes may queue this block before it runs; the first one to act clears the flag and
    // the others do nothing. The pointer refers to a member of the screen, so the screen must be
    // locked before it is read.
    platform::DispatchQueue::main()->async([weak, weakTable, needsOffsetUpdate] {
        auto screen = weak.lock();
        auto list = weakTable.lock();
        if (!screen || !list || !*needsOffsetUpdate) return;
        list->setContentOffset({list->contentOffset().x, -list->contentInset().top});
        *needsOffsetUpdate = false;
    });
}

void QVChatsContactsViewController::updateChatsTableViewInsets() {
    // While a refresh is loading, its control has its own top inset in place, and overwriting it
    // would disturb the spinner. The skipped change is made by the layout in endPullToRefreshOf.
    if (!chatsTableView_ || chatsPullToRefreshIsLoading()) return;
    // Alpha is the switch for the panel: above 0 its height counts, at 0 it takes no room. The
    // search height is added in search mode alone, because otherwise the spacer row provides it.
    const double top =
        fakeBarBottom() + (searchModeEnabled_ ? kSearchViewHeight : 0) +
        (permissionsView_ && permissionsView_->alpha() > 0 ? kPermissionsViewHeight : 0);
    updateInsets(*chatsTableView_, top, &needsUpdateChatsTableViewContentOffset_);
}

void QVChatsContactsViewController::updateChatsUsersTableViewInsets() {
    if (!chatsUsersTableView_) return;
    const double top =
        fakeBarBottom() + (searchModeEnabled_ ? kSearchViewHeight : 0) +
        (permissionsView_ && permissionsView_->alpha() > 0 ? kPermissionsViewHeight : 0);
    updateInsets(*chatsUsersTableView_, top, nullptr);
}

void QVChatsContactsViewController::updateContactsTableViewInsets() {
    if (!contactsTableView_ || contactsPullToRefreshIsLoading()) return;
    // The panel takes no room in this list, whatever its alpha.
    const double top = fakeBarBottom() + (searchModeEnabled_ ? kSearchViewHeight : 0);
    updateInsets(*contactsTableView_, top, &needsUpdateContactsTableViewContentOffset_);
}

void QVChatsContactsViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    listsKeyboardHeight_ = frame.size.height;
    layoutNow();
}

void QVChatsContactsViewController::keyboardWillHide() {
    listsKeyboardHeight_ = 0;
    layoutNow();
}

void QVChatsContactsViewController::scrollViewDidScroll(platform::ScrollView&) {
    // Each scroll step needs a layout, since the search view and the panel get their positions
    // from the content offset.
    layoutNow();
}

void QVChatsContactsViewController::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (!output) return;
    auto pan = scrollView.panGestureRecognizer();
    const auto container = scrollView.superview();
    // A positive vertical velocity means that the finger moves down. No movement, or no
    // recogniser, counts as a swipe up.
    if (pan && pan->velocityInView(container).y > 0)
        output->didTriggerSwipeDownEvent();
    else
        output->didTriggerSwipeUpEvent();
}

// View input: lists.

void QVChatsContactsViewController::setupInitialState() {
    // Asking for the view loads it, which runs viewDidLoad and so sends the view ready event.
    view();
}

// A null table hides all three lists.
void QVChatsContactsViewController::showOnly(const std::shared_ptr<platform::TableView>& table) {
    for (const auto& list : {chatsTableView_, chatsUsersTableView_, contactsTableView_}) {
        if (list) list->setHidden(list != table);
    }
}

void QVChatsContactsViewController::showChats() {
    // The switch comes before the analytics call, whose screen name depends on the visible table,
    // and before the layout, which places the search view by that table's offset.
    showOnly(chatsTableView_);
    if (analyticsOutput) analyticsOutput->sendEnterScreenActionWithScreenName(screenName());
    layoutNow();
}

bool QVChatsContactsViewController::isChatsShowing() {
    return chatsTableView_ && !chatsTableView_->isHidden();
}

void QVChatsContactsViewController::displayChatObjectsUsersModeEnabledScrollToTop(
    const Chats& chats, bool usersModeEnabled, bool scrollToTop) {
    if (!chatsDataDisplayManager || !chatsTableView_) return;
    chatsDataDisplayManager->displayObjectsInTableViewUsersModeEnabled(chats, chatsTableView_,
                                                                       usersModeEnabled);
    // The table is checked as well as the chats: the factory may have made no items for them, and
    // then there is no row to scroll to.
    if (scrollToTop && !chats.empty() && chatsTableView_->numberOfSections() > 0 &&
        chatsTableView_->numberOfRowsInSection(0) > 0)
        chatsTableView_->scrollToRowAtIndexPathAtScrollPositionAnimated(
            platform::IndexPath::indexPathForRowInSection(0, 0),
            platform::TableViewScrollPosition::Bottom, false);
}

void QVChatsContactsViewController::reloadChatObjectsAnimatedUsersModeEnabled(
    bool animated, bool usersModeEnabled) {
    if (!chatsDataDisplayManager) return;
    auto manager = chatsDataDisplayManager;
    // The manager lays out the visible cells synchronously, so running it inside the block
    // animates their change of mode.
    if (animated)
        platform::View::animate(kPanelAnimationDuration, [manager, usersModeEnabled] {
            manager->reloadObjectsWithContactsMode(usersModeEnabled);
        });
    else
        manager->reloadObjectsWithContactsMode(usersModeEnabled);
}

void QVChatsContactsViewController::addChatObjectsAtIndexesAnimatedUsersModeEnabled(
    const Chats& chats, const std::set<int64_t>& indexes, bool animated, bool usersModeEnabled) {
    if (chatsDataDisplayManager)
        chatsDataDisplayManager->addObjectsAtIndexesAnimatedUsersModeEnabled(
            chats, indexes, animated, usersModeEnabled);
}

void QVChatsContactsViewController::appendChatObjectsUsersModeEnabled(const Chats& chats,
                                                                      bool usersModeEnabled) {
    if (chatsDataDisplayManager)
        chatsDataDisplayManager->appendObjectsUsersModeEnabled(chats, usersModeEnabled);
}

void QVChatsContactsViewController::removeChatObjectsAnimated(const Chats& chats, bool animated) {
    if (chatsDataDisplayManager) chatsDataDisplayManager->removeObjectsAnimated(chats, animated);
}

QVChatsContactsViewController::Chats QVChatsContactsViewController::selectedChatObjects() {
    return chatsDataDisplayManager ? chatsDataDisplayManager->selectedObjects() : Chats{};
}

void QVChatsContactsViewController::selectChatObjects(const Chats& chats) {
    if (chatsDataDisplayManager) chatsDataDisplayManager->selectObjects(chats);
}

void QVChatsContactsViewController::deselectAllChatObjects() {
    if (chatsDataDisplayManager) chatsDataDisplayManager->deselectAllObjects();
}

void QVChatsContactsViewController::showChatsUsers() {
    showOnly(chatsUsersTableView_);
    layoutNow();
}

bool QVChatsContactsViewController::isChatsUsersShowing() {
    return chatsUsersTableView_ && !chatsUsersTableView_->isHidden();
}

// This table exists for picking users, so its rows are always made in users mode.
void QVChatsContactsViewController::displayChatsUsersObjects(const Chats& chats) {
    if (chatsUsersDataDisplayManager && chatsUsersTableView_)
        chatsUsersDataDisplayManager->displayObjectsInTableViewUsersModeEnabled(
            chats, chatsUsersTableView_, true);
}

QVChatsContactsViewController::Chats QVChatsContactsViewController::selectedChatUsersObjects() {
    return chatsUsersDataDisplayManager ? chatsUsersDataDisplayManager->selectedObjects() : Chats{};
}

void QVChatsContactsViewController::selectChatUsersObjects(const Chats& chats) {
    if (chatsUsersDataDisplayManager) chatsUsersDataDisplayManager->selectObjects(chats);
}

void QVChatsContactsViewController::deselectAllChatUsersObjects() {
    if (chatsUsersDataDisplayManager) chatsUsersDataDisplayManager->deselectAllObjects();
}

void QVChatsContactsViewController::showContacts() {
    showOnly(contactsTableView_);
    if (analyticsOutput) analyticsOutput->sendEnterScreenActionWithScreenName(screenName());
    layoutNow();
}

bool QVChatsContactsViewController::isContactsShowing() {
    return contactsTableView_ && !contactsTableView_->isHidden();
}

void QVChatsContactsViewController::displayContactsObjects(const Contacts& contacts) {
    if (contactsDataDisplayManager && contactsTableView_)
        contactsDataDisplayManager->displayObjectsInTableView(contacts, contactsTableView_);
}

void QVChatsContactsViewController::appendContactsObjects(const Contacts& contacts) {
    if (contactsDataDisplayManager) contactsDataDisplayManager->appendObjects(contacts);
}

// Refresh controls: a trigger waits for the caller's turn to end.

void QVChatsContactsViewController::triggerChatsPullToRefresh() {
    // Both tables are used without a check, so the view must be loaded by the time the block runs.
    // The users table has an empty refresh handler, so the chats table's handler is the one that
    // reports to the output.
    std::weak_ptr<QVChatsContactsViewController> weak = self();
    platform::DispatchQueue::main()->async([weak] {
        auto screen = weak.lock();
        if (!screen) return;
        RefreshControls::triggerPullToRefresh(*screen->chatsUsersTableView_);
        RefreshControls::triggerPullToRefresh(*screen->chatsTableView_);
    });
}

bool QVChatsContactsViewController::chatsPullToRefreshIsLoading() {
    auto control = pullControl(chatsTableView_);
    return control && control->isLoading();
}

void QVChatsContactsViewController::endChatsPullToRefreshAnimation() {
    endLoading(pullControl(chatsUsersTableView_));
    endPullToRefreshOf(chatsTableView_);
}

// While loading, the control owned the top inset and gives back the one it found; the bar or the
// panel may have changed meanwhile. A list resting at its top stays at its top.
void QVChatsContactsViewController::endPullToRefreshOf(
    const std::shared_ptr<platform::TableView>& table) {
    auto control = pullControl(table);
    if (!control || !control->isLoading()) return;
    control->endLoading();
    // If the control is still loading, its inset remains in force, and correcting the position now
    // would work against it.
    if (control->isLoading()) return;
    // Measured before the layout, which may change the inset. The half point absorbs rounding:
    // with an inset of 64, an offset of -63.8 still counts as the top.
    const bool atTop = table->contentOffset().y <= -table->contentInset().top + 0.5;
    // The inset updates skipped during loading are made up for here, now that the control reports
    // that it has finished.
    layoutNow();
    // A list under the user's finger is not moved, as that would interrupt the drag.
    if (atTop && !table->isDragging())
        table->setContentOffset({table->contentOffset().x, -table->contentInset().top});
}

void QVChatsContactsViewController::endChatsInfiniteScrollAnimation() {
    endLoading(moreControl(chatsUsersTableView_));
    endLoading(moreControl(chatsTableView_));
}

// Leaves out the chats users table, whose pull control viewDidLoad switched off.
void QVChatsContactsViewController::enableChatsPullToRefresh(bool enabled) {
    setEnabled(pullControl(chatsTableView_), enabled);
}

void QVChatsContactsViewController::enableChatsInfiniteScrolling(bool enabled) {
    setEnabled(moreControl(chatsUsersTableView_), enabled);
    setEnabled(moreControl(chatsTableView_), enabled);
}

void QVChatsContactsViewController::triggerContactsPullToRefresh() {
    std::weak_ptr<QVChatsContactsViewController> weak = self();
    platform::DispatchQueue::main()->async([weak] {
        if (auto screen = weak.lock())
            RefreshControls::triggerPullToRefresh(*screen->contactsTableView_);
    });
}

bool QVChatsContactsViewController::contactsPullToRefreshIsLoading() {
    auto control = pullControl(contactsTableView_);
    return control && control->isLoading();
}

void QVChatsContactsViewController::endContactsPullToRefreshAnimation() {
    endPullToRefreshOf(contactsTableView_);
}

void QVChatsContactsViewController::enableContactsPullToRefresh(bool enabled) {
    setEnabled(pullControl(contactsTableView_), enabled);
}

void QVChatsContactsViewController::endContactsInfiniteScrollAnimation() {
    endLoading(moreControl(contactsTableView_));
}

void QVChatsContactsViewController::enableContactsInfiniteScrolling(bool enabled) {
    setEnabled(moreControl(contactsTableView_), enabled);
}

// Panel, sheet, invitation, loader, badge.

void QVChatsContactsViewController::showPermissionsViewWithActionTitleAnimated(
    const std::string& title, bool animated) {
    // The closure holds the screen strongly, so it lives at least as long as a running animation
    // needs it. The alpha is set before the layout, because the insets add the panel's height when
    // the alpha is above 0.
    auto screen = self();
    auto apply = [screen, title] {
        screen->permissionsView_->setAlpha(1);
        screen->permissionsView_->setActionTitle(title);
        screen->layoutNow();
    };
    if (!animated) return apply();
    view()->setNeedsLayout();
    platform::View::animate(kPanelAnimationDuration, apply);
}

void QVChatsContactsViewController::hidePermissionsViewAnimated(bool animated) {
    auto screen = self();
    // An alpha of 0 takes the panel's height out of both chat lists' insets, so the layout in the
    // same block lets their rows close the gap.
    auto apply = [screen] {
        screen->permissionsView_->setAlpha(0);
        screen->layoutNow();
    };
    if (!animated) return apply();
    view()->setNeedsLayout();
    platform::View::animate(kPanelAnimationDuration, apply);
}

void QVChatsContactsViewController::showPermissionsViewButtonLoader() {
    permissionsView_->showButtonLoader();
}

void QVChatsContactsViewController::hidePermissionsViewButtonLoader() {
    permissionsView_->hideButtonLoader();
}

void QVChatsContactsViewController::contactsPermissionsViewButtonPressed(
    QVContactsPermissionsView&) {
    if (output) output->didTriggerContactsPermissionsEvent();
}

// The output recognises the choice by its title, so titles in one sheet should differ. Cancel is
// added by the screen itself and reports nothing.
void QVChatsContactsViewController::showActionSheetWithItems(const Titles& titles) {
    auto sheet = platform::AlertController::alertControllerWithTitle(
        std::nullopt, std::nullopt, platform::AlertControllerStyle::ActionSheet);
    std::weak_ptr<QVChatsContactsViewController> weak = self();
    for (const auto& title : titles) {
        sheet->addAction(platform::AlertAction::actionWithTitle(
            title, platform::AlertActionStyle::Default,
            [weak, title](const std::shared_ptr<platform::AlertAction>&) {
                if (auto screen = weak.lock(); screen && screen->output)
                    screen->output->didSelectActionSheetItemWithTitle(title);
            }));
    }
    sheet->addAction(platform::AlertAction::actionWithTitle(QVLocalizedString("Cancel"),
                                                            platform::AlertActionStyle::Cancel));
    AlertWindow::show(sheet);
}

// The number and the text go only into the composer: the member sends the message himself.
void QVChatsContactsViewController::showInviteWithPhoneNumberMessage(
    const std::optional<std::string>& phoneNumber, const std::string& message) {
    if (!platform::MessageComposeViewController::canSendText()) {
        auto alert = platform::AlertController::alertControllerWithTitle(
            QVLocalizedString("Error"), QVLocalizedString("Messaging is not available"),
            platform::AlertControllerStyle::Alert);
        // The alert owns the action and the action owns its handler; a strong pointer here would
        // close the circle and keep the alert alive.
        std::weak_ptr<platform::AlertController> weakAlert = alert;
        alert->addAction(platform::AlertAction::actionWithTitle(
            "Ok", platform::AlertActionStyle::Default,
            [weakAlert](const std::shared_ptr<platform::AlertAction>&) {
                if (auto shown = weakAlert.lock()) AlertWindow::hide(shown);
            }));
        AlertWindow::show(alert);
        return;
    }
    auto composer = std::make_shared<platform::MessageComposeViewController>();
    composer->messageComposeDelegate = self();
    composer->setBody(message);
    // Without a number the recipient field stays empty for the member to fill in.
    if (phoneNumber) composer->setRecipients({*phoneNumber});
    presentViewController(composer, true);
}

void QVChatsContactsViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult) {
    // The composer does not close itself. It is dismissed in the same way whether the message was
    // sent, cancelled or failed.
    controller.dismissViewControllerAnimated(true);
}

// The loader covers this screen's view but not the navigation bar, so the bar buttons are disabled
// separately. It needs a loaded view, and hideLoaderView reverses each step.
void QVChatsContactsViewController::showLoaderView() {
    auto item = chatsContactsNavigationItem();
    if (auto right = item->rightBarButtonItem()) right->setEnabled(false);
    if (auto left = item->leftBarButtonItem()) left->setEnabled(false);
    loaderView_->startAnimating();
    loaderView_->setHidden(false);
}

void QVChatsContactsViewController::hideLoaderView() {
    auto item = chatsContactsNavigationItem();
    if (auto right = item->rightBarButtonItem()) right->setEnabled(true);
    if (auto left = item->leftBarButtonItem()) left->setEnabled(true);
    loaderView_->stopAnimating();
    loaderView_->setHidden(true);
}

void QVChatsContactsViewController::setBadgeVisible(bool visible) {
    badgeVisible_ = visible;
    auto item = tabBarItem();
    // Original rendering keeps the icons' own colours; as templates they would be tinted by the
    // tab bar and the badge would lose its colour.
    item->setImage(
        RenderingMode::originalImageNamed(visible ? "iconTabContactsBadge" : "iconTabContacts"));
    item->setSelectedImage(RenderingMode::originalImageNamed(visible ? "iconTabContactsActiveBadge"
                                                                     : "iconTabContactsActive"));
}

// Navigation bar.

std::shared_ptr<platform::BarButtonItem>
QVChatsContactsViewController::barButton(const char* image, const char* identifier,
                                         void (QVChatsContactsViewOutput::*event)()) {
    // The button is kept by the screen, so its handler must refer back weakly. The output is
    // looked up at the tap, which allows the button to be made before the output is set.
    std::weak_ptr<QVChatsContactsViewController> weak = self();
    auto item = platform::BarButtonItem::createWithImage(
        RenderingMode::templateImageNamed(image), platform::BarButtonItemStyle::Plain, nullptr,
        [weak, event](const std::shared_ptr<platform::BarButtonItem>&) {
            if (auto screen = weak.lock(); screen && screen->output) ((*screen->output).*event)();
        });
    item->setAccessibilityIdentifier(identifier);
    return item;
}

void QVChatsContactsViewController::
    showDefaultNavigationBarWithSwitchViewWithItemsSelectedIndexMoreButtonHiddenAnimated(
        const std::optional<Titles>& titles, uint64_t selectedIndex, bool moreButtonHidden,
        bool animated) {
    // The navigation item may be shared by all tabs. Without this check, a late call for a hidden
    // tab would put its title and buttons on the screen of another.
    if (!isVisible_) return;
    auto item = chatsContactsNavigationItem();
    item->setHidesBackButton(true);
    item->setTitleView(nullptr);
    item->setTitle(QVLocalizedString("Contacts"));
    item->setLeftBarButtonItem(nullptr);
    // Made once and reused, so hiding the button just takes it off the bar.
    if (!moreItem_)
        moreItem_ =
            barButton("iconTopMore", "More", &QVChatsContactsViewOutput::didTriggerMoreEvent);
    item->setRightBarButtonItem(moreButtonHidden ? nullptr : moreItem_);
    updateSwitchViewWithItemsSelectedIndexAnimated(titles, selectedIndex, animated);
}

void QVChatsContactsViewController::showGroupChatNavigationBarAnimated(bool animated) {
    auto item = chatsContactsNavigationItem();
    item->setHidesBackButton(true);
    item->setTitleView(nullptr);
    item->setTitle(QVLocalizedString("Contacts"));
    if (!cancelItem_)
        cancelItem_ =
            barButton("iconTopCancel", "Cancel", &QVChatsContactsViewOutput::didTriggerCancelEvent);
    if (!doneItem_)
        doneItem_ =
            barButton("iconTopDone", "Done", &QVChatsContactsViewOutput::didTriggerApplyEvent);
    item->setLeftBarButtonItem(cancelItem_);
    item->setRightBarButtonItem(doneItem_);
    auto navigation = chatsContactsNavigationController();
    if (!navigation) return;
    if (!animated) return navigation->setFakeNavigationBarContentView(nullptr);
    // The old position is remembered because it is changed for the length of the animation and
    // must be back in place for the next content view.
    const uint64_t position = navigation->fakeNavigationBarContentViewPosition;
    navigation->fakeNavigationBarContentViewPosition = QVFakeNavigationBarContentViewPositionBelow;
    if (auto content = navigation->fakeNavigationBarContentView()) content->setAlpha(0);
    std::weak_ptr<QVNavigationController> weakNavigation = navigation;
    // Order matters here: the alpha is restored while the content can still be reached, because
    // the switch view is reused and would otherwise come back invisible. Then it is taken off the
    // bar, and the position is reset last.
    animateNavigationBar({}, [weakNavigation, position](bool) {
        auto stack = weakNavigation.lock();
        if (!stack) return;
        if (auto content = stack->fakeNavigationBarContentView()) content->setAlpha(1);
        stack->setFakeNavigationBarContentView(nullptr);
        stack->fakeNavigationBarContentViewPosition = position;
    });
}

void QVChatsContactsViewController::
    showModalNavigationBarWithSwitchViewWithItemsSelectedIndexApplyButtonHiddenAnimated(
        const std::optional<Titles>& titles, uint64_t selectedIndex, bool applyButtonHidden,
        bool animated) {
    auto item = chatsContactsNavigationItem();
    if (!cancelItem_)
        cancelItem_ =
            barButton("iconTopCancel", "Cancel", &QVChatsContactsViewOutput::didTriggerCancelEvent);
    if (!doneItem_)
        doneItem_ =
            barButton("iconTopDone", "Done", &QVChatsContactsViewOutput::didTriggerApplyEvent);
    item->setLeftBarButtonItem(cancelItem_);
    item->setTitle(QVLocalizedString("Share with"));
    // A hidden apply button is removed from the bar but kept in doneItem_, which the group chat
    // bar uses too.
    item->setRightBarButtonItem(applyButtonHidden ? nullptr : doneItem_);
    updateSwitchViewWithItemsSelectedIndexAnimated(titles, selectedIndex, animated);
}

// Missing and empty titles mean the same: the switch view is taken off the bar. Without a
// navigation controller nothing happens.
void QVChatsContactsViewController::updateSwitchViewWithItemsSelectedIndexAnimated(
    const std::optional<Titles>& titles, uint64_t selectedIndex, bool animated) {
    auto navigation = chatsContactsNavigationController();
    if (!navigation || !switchView_) return;
    if (titles && !titles->empty()) {
        switchView_->setItems(*titles);
        // The index refers to the new segments, so they have to be in place first.
        switchView_->segmentedControl()->setSelectedSegmentIndex(
            static_cast<int64_t>(selectedIndex));
        // Fits the width to the titles; the height from this call is then replaced by the fixed
        // one.
        switchView_->sizeToFit();
        Frame::setHeight(*switchView_, kSwitchViewHeight);
        navigation->setFakeNavigationBarContentView(switchView_);
        if (animated) animateNavigationBar({}, {});
        return;
    }
    if (!animated) return navigation->setFakeNavigationBarContentView(nullptr);
    std::weak_ptr<QVNavigationController> weakNavigation = navigation;
    // The content stays on the bar until the animation has ended, and is removed in its
    // completion.
    animateNavigationBar({}, [weakNavigation](bool) {
        if (auto stack = weakNavigation.lock()) stack->setFakeNavigationBarContentView(nullptr);
    });
}

// No touch reaches the screen until the bar has settled.
void QVChatsContactsViewController::animateNavigationBar(Block animations, Completion completion) {
    QVChatsNavigationBar::animate(
        chatsContactsNavigationController(), [screen = self()] { screen->layoutNow(); },
        std::move(animations), std::move(completion));
}

// Search.

void QVChatsContactsViewController::showSearchBar() {
    searchView_->searchBar()->setHidden(false);
}

void QVChatsContactsViewController::hideSearchBar() {
    searchView_->searchBar()->setHidden(true);
}

void QVChatsContactsViewController::searchBarTextDidBeginEditing(
    const std::shared_ptr<platform::SearchBar>&) {
    if (analyticsOutput) analyticsOutput->sendTapSearchBarAction();
    if (output) output->didTriggerSearchStartEditingEvent();
}

void QVChatsContactsViewController::searchBarTextDidChange(
    const std::shared_ptr<platform::SearchBar>&, const std::string& text) {
    if (output) output->didTriggerSearchEventWithText(text);
}

void QVChatsContactsViewController::searchBarSearchButtonClicked(
    const std::shared_ptr<platform::SearchBar>& bar) {
    // The results follow the text as it is typed, so the search key has nothing to start and just
    // closes the keyboard.
    bar->resignFirstResponder();
}

// Shared core of the three pairs of search methods. A request for the current mode is dropped
// whole, completion included, so nothing may depend on the completion being called. One flag
// serves all pairs, so leave search with the counterpart of the method that entered it; otherwise
// the wrong settings are undone.
void QVChatsContactsViewController::enableSearchMode(bool enabled, Block configurations,
                                                     Block animations, Completion completion) {
    if (enabled == searchModeEnabled_) return;
    // Set before the switch starts, so that each layout it causes already uses the insets and
    // search position of the new mode.
    searchModeEnabled_ = enabled;
    QVChatsNavigationBar::switchSearchMode(
        chatsContactsNavigationController(), searchView_, enabled,
        [screen = self()] { screen->layoutNow(); }, std::move(configurations),
        std::move(animations), std::move(completion));
}

// Trades the spacer row against the search height in the insets. Outside search, a list starts at
// the bar's bottom plus a spacer of that height; in search the spacer goes and the inset grows by
// the same amount, so the first row ends up in the same place. The chats list always takes part,
// the flags add the other two.
void QVChatsContactsViewController::setTopOffsets(double offset, bool chatsUsers, bool contacts) {
    if (chatsDataDisplayManager) chatsDataDisplayManager->setTopOffsetAnimated(offset, true);
    if (chatsUsers && chatsUsersDataDisplayManager)
        chatsUsersDataDisplayManager->setTopOffsetAnimated(offset, true);
    if (contacts && contactsDataDisplayManager)
        contactsDataDisplayManager->setTopOffsetAnimated(offset, true);
}

void QVChatsContactsViewController::scrollToInset(
    const std::shared_ptr<platform::TableView>& table) {
    if (table)
        table->setContentOffsetAnimated({table->contentOffset().x, -table->contentInset().top},
                                        true);
}

// Used in the tab, where search hides the navigation bar. The lists are scrolled in the
// completion, when the new insets are in place.
void QVChatsContactsViewController::enableSearchModeAnimated() {
    auto screen = self();
    enableSearchMode(
        true,
        [screen] {
            // Remembered as well as applied, so that viewWillAppear can restore it if the user
            // leaves during a search and comes back.
            screen->navigationBarHidden_ = true;
            if (auto navigation = screen->chatsContactsNavigationController())
                navigation->setNavigationBarHidden(true, true);
            screen->setTopOffsets(0, true, true);
        },
        {},
        [screen](bool) {
            screen->scrollToInset(screen->chatsTableView_);
            screen->scrollToInset(screen->chatsUsersTableView_);
            screen->scrollToInset(screen->contactsTableView_);
        });
}

void QVChatsContactsViewController::disableSearchModeAnimated() {
    auto screen = self();
    enableSearchMode(
        false,
        [screen] {
            screen->navigationBarHidden_ = false;
            if (auto navigation = screen->chatsContactsNavigationController())
                navigation->setNavigationBarHidden(false, true);
            // The spacer returns, so that the search view again has a row to lie on and scrolls
            // with the list.
            screen->setTopOffsets(kSearchViewHeight, true, true);
        },
        {},
        [screen](bool) {
            screen->scrollToInset(screen->chatsTableView_);
            screen->scrollToInset(screen->chatsUsersTableView_);
            screen->scrollToInset(screen->contactsTableView_);
        });
}

// In the modal variant the navigation bar stays and the switch view changes its position inside
// the fake bar. Its background turns white along with the animation, and leaving the mode makes it
// clear again.
void QVChatsContactsViewController::enableSearchModeForModalPresentationAnimated() {
    auto screen = self();
    enableSearchMode(
        true,
        [screen] {
            if (auto navigation = screen->chatsContactsNavigationController())
                navigation->fakeNavigationBarContentViewPosition =
                    QVFakeNavigationBarContentViewPositionCentered;
            screen->setTopOffsets(0, true, true);
        },
        [screen] { screen->switchView_->setBackgroundColor(platform::Color::whiteColor()); },
        [screen](bool) {
            screen->scrollToInset(screen->chatsTableView_);
            screen->scrollToInset(screen->chatsUsersTableView_);
        });
}

void QVChatsContactsViewController::disableSearchModeForModalPresentationAnimated() {
    auto screen = self();
    enableSearchMode(
        false,
        [screen] {
            screen->setTopOffsets(kSearchViewHeight, true, false);
            if (auto navigation = screen->chatsContactsNavigationController())
                navigation->fakeNavigationBarContentViewPosition =
                    QVFakeNavigationBarContentViewPositionInside;
        },
        [screen] { screen->switchView_->setBackgroundColor(platform::Color::clearColor()); }, {});
}

// Lighter variant: the bar and the switch view are left as they are, and the chats list alone
// loses its spacer and is scrolled to its start.
void QVChatsContactsViewController::enableSearchModeForChatUsersAnimated() {
    auto screen = self();
    enableSearchMode(
        true, [screen] { screen->setTopOffsets(0, false, false); }, {},
        [screen](bool) { screen->scrollToInset(screen->chatsTableView_); });
}

void QVChatsContactsViewController::disableSearchModeForChatUsersAnimated() {
    auto screen = self();
    enableSearchMode(
        false, [screen] { screen->setTopOffsets(kSearchViewHeight, false, false); }, {},
        [screen](bool) { screen->scrollToInset(screen->chatsTableView_); });
}
