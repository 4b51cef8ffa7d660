/*
 * Runs the screen of a multiple-choice chat list with search. The views are built in viewDidLoad,
 * which ends by telling the output that the screen is ready; from then on user events go to the
 * output, and the view input methods change the screen, with the list calls passed on to the data
 * display manager. Scrolling, the keyboard and the search mode switch all lead to layoutNow, so
 * viewDidLayoutSubviews is where the table, the search view and the loader get their places. The
 * search mode flag and the keyboard height are the state those passes read.
 */
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewController.h"

#include "Classes/Presentation/Categories/UIImage+RenderingMode.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVFakeNavigationBarView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsNavigationBar.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/DataDisplayManager/QVChatsUsersDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/TableView.h"

std::shared_ptr<QVChatsUsersViewController> QVChatsUsersViewController::self() {
    return std::static_pointer_cast<QVChatsUsersViewController>(sharedController());
}

std::shared_ptr<QVNavigationController>
QVChatsUsersViewController::chatsUsersNavigationController() const {
    // Null when the screen sits in another kind of navigation controller or in none; the bar
    // changes below are then skipped.
    return std::dynamic_pointer_cast<QVNavigationController>(navigationController());
}

// Screen life.

void QVChatsUsersViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    setAutomaticallyAdjustsScrollViewInsets(false);
    // Weak, because the handlers below are held by views this screen owns; a strong pointer would
    // keep both alive for good.
    std::weak_ptr<QVChatsUsersViewController> weak = self();
    navigationItem()->setTitle(QVLocalizedString("Contacts"));
    setupBarButtons();
    placeholderTitle = QVLocalizedString("No contacts yet");
    tableView_ = std::make_shared<platform::TableView>(view()->bounds());
    tableView_->setAllowsMultipleSelection(true);
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setBackgroundColor(platform::Color::clearColor());
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    view()->addSubview(tableView_);
    // Asks the first layout pass to scroll the list to its start, once the insets are known.
    needsUpdateTableViewContentOffset_ = true;
    searchView_ = std::make_shared<QVChatsContactsSearchView>();
    Frame::setHeight(*searchView_, kSearchViewHeight);
    // Cancelling only informs the output. The screen stays in search mode until
    // disableSearchModeAnimated is called.
    searchView_->attachToHost(weak, [weak] {
        if (auto screen = weak.lock(); screen && screen->output)
            screen->output->didTriggerSearchCancelEvent();
    });
    view()->addSubview(searchView_);
    loaderView_ = std::make_shared<QVLoaderView>();
    loaderView_->setHidden(true);
    // Added after the table and the search view, so that it covers both.
    view()->addSubview(loaderView_);
    RefreshControls::addPullToRefreshWithActionHandler(*tableView_, [weak] {
        if (auto screen = weak.lock(); screen && screen->output)
            screen->output->didTriggerPullToRefreshEvent();
    });
    // The control is switched off but stays attached, because triggerPullToRefresh and
    // endPullToRefreshAnimation work through it.
    enablePullToRefresh(false);
    RefreshControls::addInfiniteScrollingWithActionHandler(*tableView_, [weak] {
        if (auto screen = weak.lock(); screen && screen->output)
            screen->output->didTriggerInfiniteScrollEvent();
    });
    if (dataDisplayManager) {
        // Both values have to be in place before the ready event: the manager hands on the scroll
        // delegate only once, at the first display, and reads the offset whenever it builds the
        // list.
        dataDisplayManager->tableViewManagerScrollDelegate = weak;
        dataDisplayManager->setTopOffset(kSearchViewHeight);
    }
    // Comes last, since the output may answer at once with calls that need the table, its controls
    // and the loader.
    if (output) output->didTriggerViewReadyEvent();
}

void QVChatsUsersViewController::setupBarButtons() {
    auto screen = self();
    auto item = navigationItem();
    item->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        RenderingMode::templateImageNamed("iconTopCancel"), platform::BarButtonItemStyle::Plain,
        screen, [weak = std::weak_ptr(screen)](const std::shared_ptr<platform::BarButtonItem>&) {
            if (auto self = weak.lock(); self && self->output)
                self->output->didTriggerCancelEvent();
        }));
    item->setRightBarButtonItem(platform::BarButtonItem::createWithImage(
        RenderingMode::templateImageNamed("iconTopDone"), platform::BarButtonItemStyle::Plain,
        screen, [weak = std::weak_ptr(screen)](const std::shared_ptr<platform::BarButtonItem>&) {
            if (auto self = weak.lock(); self && self->output) self->output->didTriggerApplyEvent();
        }));
}

void QVChatsUsersViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // The fake bar is shown and the real bar's background hidden as a pair; viewWillDisappear
    // turns both back, so the two methods have to change together.
    if (auto navigation = chatsUsersNavigationController()) {
        navigation->fakeNavigationBarView()->setAlpha(1);
        navigation->setNavigationBarBackgroundAlpha(0);
    }
}

void QVChatsUsersViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    if (auto navigation = chatsUsersNavigationController()) {
        navigation->fakeNavigationBarView()->setAlpha(0);
        navigation->setNavigationBarBackgroundAlpha(1);
    }
}

void QVChatsUsersViewController::didTriggerRetryButton() {
    if (output) output->didTriggerRetryEvent();
}

// Layout.

void QVChatsUsersViewController::layoutNow() {
    // Marked first, because layoutIfNeeded does nothing when no layout is pending. The pass has
    // run by the time this method returns.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// The bottom of the fake bar, in this screen's coordinates.
double QVChatsUsersViewController::fakeBarBottom() {
    // Without a loaded view there are no coordinates to convert to, and the result is 0.
    return isViewLoaded()
               ? QVChatsNavigationBar::fakeBarBottom(chatsUsersNavigationController(), view())
               : 0;
}

void QVChatsUsersViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // The table stands for all three views here: the search view and the loader are used unchecked
    // below, so viewDidLoad has to create them before a pass runs.
    if (!tableView_) return;
    // Has to precede the search view's placing, as it may move the content offset read there.
    updateTableViewInsets();
    const platform::Size size = view()->bounds().size;
    // Outside search mode the search view rides on the spacer row at the top of the content. With
    // an inset of 64 the list rests at offset -64 and the search view at 64; after scrolling by 30
    // the offset is -34 and the search view stands at 34.
    const double searchTop = searchModeEnabled_ ? fakeBarBottom() : -tableView_->contentOffset().y;
    searchView_->setFrame({0, searchTop, size.width, kSearchViewHeight});
    tableView_->setFrame(
        {0, 0, size.width, std::max(0.0, size.height - bottomLayoutGuide().length)});
    loaderView_->setFrame(view()->bounds());
}

// Left alone while the spinner runs; the first pass also shows the list from its first row.
void QVChatsUsersViewController::updateTableViewInsets() {
    auto pull = RefreshControls::pullToRefreshControl(*tableView_);
    // Returning here also skips the first scroll below; its flag stays set, so a later pass takes
    // care of it.
    if (pull && pull->isLoading()) return;
    const double top = fakeBarBottom() + (searchModeEnabled_ ? kSearchViewHeight : 0);
    // The table's frame already ends at the bottom guide, so only the rest of the keyboard
    // overlaps it: a height of 300 with a guide of 50 gives 250. With the keyboard hidden the
    // difference is negative and is clamped to 0.
    const double bottom = std::max(0.0, listKeyboardHeight_ - bottomLayoutGuide().length);
    // Example for entering search mode with the bar's bottom at 64: top goes from 64 to 124 and
    // the offset from -64 to -124. The first chat stood at 60 in the content, below the spacer,
    // and so at 124 on screen; with the spacer gone it is at 0 in the content and still at 124 on
    // screen.
    const double oldTop = tableView_->contentInset().top;
    const platform::Point offset = tableView_->contentOffset();
    // Stored before the offset moves, so a layout pass started by that move finds the new top as
    // oldTop and does not shift the rows again.
    tableView_->setContentInset({top, 0, bottom, 0});
    tableView_->setScrollIndicatorInsets({top, 0, bottom, 0});
    // Search mode pins the search view over the rows' first points and drops the spacer row
    // that stood for it: the rows keep their place on screen, the first one under the search
    // view, only when the offset follows the inset.
    if (top != oldTop) tableView_->setContentOffset({offset.x, offset.y - (top - oldTop)});
    if (!needsUpdateTableViewContentOffset_) return;
    std::weak_ptr<QVChatsUsersViewController> weak = self();
    // Several passes may queue this block before it first runs. The flag is tested again inside,
    // so only the first one scrolls, and it uses the inset of that moment rather than the one
    // computed above.
    platform::DispatchQueue::main()->async([weak] {
        auto screen = weak.lock();
        if (!screen || !screen->needsUpdateTableViewContentOffset_) return;
        auto& table = *screen->tableView_;
        // An offset of minus the top inset puts the start of the content right under the inset.
        table.setContentOffset({table.contentOffset().x, -table.contentInset().top});
        screen->needsUpdateTableViewContentOffset_ = false;
    });
}

void QVChatsUsersViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    listKeyboardHeight_ = frame.size.height;
    layoutNow();
}

void QVChatsUsersViewController::keyboardWillHide() {
    listKeyboardHeight_ = 0;
    layoutNow();
}

void QVChatsUsersViewController::scrollViewDidScroll(platform::ScrollView&) {
    // Needed on every scroll, because outside search mode the search view's top is derived from
    // the content offset.
    layoutNow();
}

// View input.

void QVChatsUsersViewController::setupInitialState() {}

void QVChatsUsersViewController::setTitle(const std::string& title) {
    navigationItem()->setTitle(title);
}

// The table's trigger waits for the caller's turn to end.
void QVChatsUsersViewController::triggerPullToRefresh() {
    QVBaseViewController::triggerPullToRefresh();
    std::weak_ptr<QVChatsUsersViewController> weak = self();
    platform::DispatchQueue::main()->async([weak] {
        if (auto screen = weak.lock()) RefreshControls::triggerPullToRefresh(*screen->tableView_);
    });
}

// This method and the three after it use the table unchecked, so they may be called only after
// viewDidLoad has created it. A missing control is passed over.
void QVChatsUsersViewController::endPullToRefreshAnimation() {
    if (auto control = RefreshControls::pullToRefreshControl(*tableView_)) control->endLoading();
}

void QVChatsUsersViewController::endInfiniteScrollAnimation() {
    if (auto control = RefreshControls::infiniteScrollingRefreshControl(*tableView_))
        control->endLoading();
}

void QVChatsUsersViewController::enablePullToRefresh(bool enabled) {
    if (auto control = RefreshControls::pullToRefreshControl(*tableView_))
        control->setEnabled(enabled);
}

void QVChatsUsersViewController::enableInfiniteScroll(bool enabled) {
    if (auto control = RefreshControls::infiniteScrollingRefreshControl(*tableView_))
        control->setEnabled(enabled);
}

void QVChatsUsersViewController::displayObjects(const std::optional<Chats>& chats) {
    // The first call binds the manager to this table, so it has to come after viewDidLoad.
    if (dataDisplayManager) dataDisplayManager->displayObjectsInTableView(chats, tableView_);
}

void QVChatsUsersViewController::appendObjects(const Chats& chats) {
    if (dataDisplayManager) dataDisplayManager->appendObjectsInTableView(chats, tableView_);
}

void QVChatsUsersViewController::disableObjects(const Chats& chats) {
    if (dataDisplayManager) dataDisplayManager->disableObjects(chats);
}

void QVChatsUsersViewController::selectObjects(const Chats& chats) {
    if (dataDisplayManager) dataDisplayManager->selectObjects(chats);
}

QVChatsUsersViewController::Chats QVChatsUsersViewController::displayedObjects() {
    return dataDisplayManager ? dataDisplayManager->displayedObjects() : Chats{};
}

QVChatsUsersViewController::Chats QVChatsUsersViewController::selectedObjects() {
    // The selection is read from the table at each call; the screen keeps no copy of it.
    return dataDisplayManager ? dataDisplayManager->selectedObjects() : Chats{};
}

void QVChatsUsersViewController::setBarButtonsEnabled(bool enabled) {
    auto item = navigationItem();
    if (auto right = item->rightBarButtonItem()) right->setEnabled(enabled);
    if (auto left = item->leftBarButtonItem()) left->setEnabled(enabled);
}

void QVChatsUsersViewController::showLoaderView() {
    // Keeps cancel and apply from being sent while the loader is up; hideLoaderView has to follow,
    // or both buttons stay off.
    setBarButtonsEnabled(false);
    loaderView_->startAnimating();
    loaderView_->setHidden(false);
}

void QVChatsUsersViewController::hideLoaderView() {
    setBarButtonsEnabled(true);
    loaderView_->stopAnimating();
    loaderView_->setHidden(true);
}

// Search.

void QVChatsUsersViewController::searchBarTextDidBeginEditing(
    const std::shared_ptr<platform::SearchBar>&) {
    if (output) output->didTriggerSearchStartEditingEvent();
}

void QVChatsUsersViewController::searchBarTextDidChange(const std::shared_ptr<platform::SearchBar>&,
                                                        const std::string& text) {
    // The text is passed on as typed, and the list changes only when new chats are displayed.
    if (output) output->didTriggerSearchEventWithText(text);
}

void QVChatsUsersViewController::searchBarSearchButtonClicked(
    const std::shared_ptr<platform::SearchBar>& bar) {
    // Only puts the keyboard away, since the output has already been told of each change of the
    // text.
    bar->resignFirstResponder();
}

void QVChatsUsersViewController::enableSearchModeAnimated() {
    // Copied so that the block holds the manager itself and not the screen.
    auto manager = dataDisplayManager;
    enableSearchMode(true,
                     [manager] {
                         if (manager) manager->setTopOffsetAnimated(0, true);
                     },
                     {}, {});
}

void QVChatsUsersViewController::disableSearchModeAnimated() {
    auto manager = dataDisplayManager;
    // Brings the spacer row back at the search view's height, so the strip has its room above the
    // first chat again.
    enableSearchMode(false,
                     [manager] {
                         if (manager) manager->setTopOffsetAnimated(kSearchViewHeight, true);
                     },
                     {}, {});
}

void QVChatsUsersViewController::enableSearchMode(bool enabled, Block configurations,
                                                  Block animations, Completion completion) {
    // Asking for the current mode does nothing, and the callbacks passed in are dropped without
    // being run.
    if (enabled == searchModeEnabled_) return;
    // Changed before the switch, so layout passes made during it already use the new mode's inset
    // and search position.
    searchModeEnabled_ = enabled;
    // The layout block holds the screen strongly, so the screen lives at least as long as that
    // block.
    QVChatsNavigationBar::switchSearchMode(
        chatsUsersNavigationController(), searchView_, enabled,
        [screen = self()] { screen->layoutNow(); }, std::move(configurations),
        std::move(animations), std::move(completion));
}
