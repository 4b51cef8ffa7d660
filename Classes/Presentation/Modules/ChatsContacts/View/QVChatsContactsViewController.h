/*
 * Holds the screen between a chats and contacts presenter and the platform's views. Commands come
 * in through the overridden view input methods, and what happens on the screen goes out through
 * `output`. Taps on the permissions panel, scrolling, search typing and the message composer's
 * result arrive through the delegate bases. Three data display managers stand beside three tables,
 * and the bars, panel, search strip and loader are views of their own. Visibility, search mode,
 * badge and keyboard height are kept as plain fields, so the order in which the callbacks run
 * matters to whatever reads them.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationBarPreferences.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVContactsPermissionsViewDelegate.h"
#include "Platform/UI/MessageComposeViewController.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/SearchBarDelegate.h"

#include <functional>
#include <memory>

// Forward declarations are enough here because the class holds these types only through shared_ptr
// or names them in signatures. Code that calls into one of them has to include its own header.
class QVChatsContactsSearchView;
class QVChatsContactsViewOutput;
class QVChatsDataDisplayManager;
class QVChatsSwitchView;
class QVContactsDataDisplayManager;
class QVContactsPermissionsView;
class QVLoaderView;
class QVNavigationController;
namespace platform {
class NavigationItem;
class TableView;
} // namespace platform

// The contacts tab's screen, and the "Share with" screen: three stacked lists (chats, people for
// a new group, server contacts) of which one shows, the switch in the fake navigation bar, the
// address-book panel and the search strip floating over the lists, and a loader over all. In the
// tab it dresses the tab bar's navigation item. Main thread only.
class QVChatsContactsViewController final : public QVBaseViewController,
                                            public QVNavigationBarPreferences,
                                            public QVChatsContactsViewInput,
                                            public QVContactsPermissionsViewDelegate,
                                            public platform::ScrollViewDelegate,
                                            public platform::SearchBarDelegate,
                                            public platform::MessageComposeViewControllerDelegate {
public:
    // In points. At this height the search strip's own layout leaves its bar 60 - 30 = 30 points,
    // with 15 above and 15 below.
    static constexpr double kSearchViewHeight = 60;
    // At this height the permissions panel gives its text and button container 132 - 40 = 92
    // points, starting 16 from the top.
    static constexpr double kPermissionsViewHeight = 132;
    static constexpr double kSwitchViewHeight = 44;
    // In seconds, as the platform's view animations count time.
    static constexpr double kPanelAnimationDuration = 0.3;

    QVChatsContactsViewController();

    // A strong reference: an output that also held this controller strongly would keep both alive
    // for good, so one side of the pair has to be weak.
    std::shared_ptr<QVChatsContactsViewOutput> output;
    // The chats list and the people list have managers of the same type, so the compiler will not
    // notice if the two are swapped. The contacts manager has a type of its own.
    std::shared_ptr<QVChatsDataDisplayManager> chatsDataDisplayManager;
    std::shared_ptr<QVChatsDataDisplayManager> chatsUsersDataDisplayManager;
    std::shared_ptr<QVContactsDataDisplayManager> contactsDataDisplayManager;

    // These getters return references to the members, not copies. A caller that needs a view after
    // this controller is gone, or after the member is replaced, must copy the shared_ptr. The view
    // members have no initialisers here, so a getter can yield null before its view is made.
    const std::shared_ptr<QVChatsSwitchView>& switchView() const { return switchView_; }
    const std::shared_ptr<QVContactsPermissionsView>& permissionsView() const {
        return permissionsView_;
    }
    const std::shared_ptr<QVLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<QVChatsContactsSearchView>& searchView() const { return searchView_; }
    const std::shared_ptr<platform::TableView>& chatsTableView() const { return chatsTableView_; }
    const std::shared_ptr<platform::TableView>& chatsUsersTableView() const {
        return chatsUsersTableView_;
    }
    const std::shared_ptr<platform::TableView>& contactsTableView() const {
        return contactsTableView_;
    }
    bool isSearchModeEnabled() const { return searchModeEnabled_; }
    bool isBadgeVisible() const { return badgeVisible_; }
    // Callers must allow for null. QVChatsNavigationBar does so: without a navigation controller
    // its fakeBarBottom gives 0 and its animate still runs the blocks, leaving out only the
    // navigation controller's layout.
    std::shared_ptr<QVNavigationController> chatsContactsNavigationController() const;
    std::shared_ptr<platform::NavigationItem> chatsContactsNavigationItem();

    // Screen life.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillAppearInitially() override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    std::string screenName() override;
    void scrollContentToTopAnimated(bool animated) override;
    void didTriggerRetryButton() override;
    // A present value of 0, which is not the same as an empty optional: the screen states a
    // preference for a fully transparent bar instead of stating none.
    std::optional<double> preferredNavigationBarAlpha() const override { return 0; }

    // View input.
    void setupInitialState() override;
    void showPermissionsViewWithActionTitleAnimated(const std::string& title,
                                                    bool animated) override;
    void hidePermissionsViewAnimated(bool animated) override;
    void showPermissionsViewButtonLoader() override;
    void hidePermissionsViewButtonLoader() override;
    void showChats() override;
    bool isChatsShowing() override;
    void displayChatObjectsUsersModeEnabledScrollToTop(const Chats& chats, bool usersModeEnabled,
                                                       bool scrollToTop) override;
    void reloadChatObjectsAnimatedUsersModeEnabled(bool animated, bool usersModeEnabled) override;
    void addChatObjectsAtIndexesAnimatedUsersModeEnabled(const Chats& chats,
                                                         const std::set<int64_t>& indexes,
                                                         bool animated,
                                                         bool usersModeEnabled) override;
    void appendChatObjectsUsersModeEnabled(const Chats& chats, bool usersModeEnabled) override;
    void removeChatObjectsAnimated(const Chats& chats, bool animated) override;
    Chats selectedChatObjects() override;
    void selectChatObjects(const Chats& chats) override;
    void deselectAllChatObjects() override;
    void showChatsUsers() override;
    bool isChatsUsersShowing() override;
    void displayChatsUsersObjects(const Chats& chats) override;
    Chats selectedChatUsersObjects() override;
    void selectChatUsersObjects(const Chats& chats) override;
    void deselectAllChatUsersObjects() override;
    void showContacts() override;
    bool isContactsShowing() override;
    void displayContactsObjects(const Contacts& contacts) override;
    void appendContactsObjects(const Contacts& contacts) override;
    void showActionSheetWithItems(const Titles& titles) override;
    void showGroupChatNavigationBarAnimated(bool animated) override;
    void showDefaultNavigationBarWithSwitchViewWithItemsSelectedIndexMoreButtonHiddenAnimated(
        const std::optional<Titles>& titles, uint64_t selectedIndex, bool moreButtonHidden,
        bool animated) override;
    void showModalNavigationBarWithSwitchViewWithItemsSelectedIndexApplyButtonHiddenAnimated(
        const std::optional<Titles>& titles, uint64_t selectedIndex, bool applyButtonHidden,
        bool animated) override;
    void triggerChatsPullToRefresh() override;
    bool chatsPullToRefreshIsLoading() override;
    void endChatsPullToRefreshAnimation() override;
    void endChatsInfiniteScrollAnimation() override;
    void enableChatsPullToRefresh(bool enabled) override;
    void enableChatsInfiniteScrolling(bool enabled) override;
    void triggerContactsPullToRefresh() override;
    bool contactsPullToRefreshIsLoading() override;
    void endContactsPullToRefreshAnimation() override;
    void enableContactsPullToRefresh(bool enabled) override;
    void endContactsInfiniteScrollAnimation() override;
    void enableContactsInfiniteScrolling(bool enabled) override;
    void showLoaderView() override;
    void hideLoaderView() override;
    void showInviteWithPhoneNumberMessage(const std::optional<std::string>& phoneNumber,
                                          const std::string& message) override;
    void showSearchBar() override;
    void hideSearchBar() override;
    void enableSearchModeAnimated() override;
    void disableSearchModeAnimated() override;
    void enableSearchModeForModalPresentationAnimated() override;
    void disableSearchModeForModalPresentationAnimated() override;
    void enableSearchModeForChatUsersAnimated() override;
    void disableSearchModeForChatUsersAnimated() override;
    void setBadgeVisible(bool visible) override;
    // Only reads the stored flag, which starts false, so it is as current as the last write to
    // isVisible_.
    bool isViewVisible() override { return isVisible_; }

    // Views' events.
    void contactsPermissionsViewButtonPressed(QVContactsPermissionsView& view) override;
    // The call carries nothing but the scroll view, so code that treats the three lists
    // differently has to compare this reference with the tables or ask which list is showing.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    // The search strip takes its host as the bar's delegate in attachToHost, and the search bar
    // events of that strip come here once this controller has been passed as the host.
    void searchBarTextDidBeginEditing(const std::shared_ptr<platform::SearchBar>& bar) override;
    void searchBarTextDidChange(const std::shared_ptr<platform::SearchBar>& bar,
                                const std::string& text) override;
    void searchBarSearchButtonClicked(const std::shared_ptr<platform::SearchBar>& bar) override;
    void messageComposeViewControllerDidFinishWithResult(
        platform::MessageComposeViewController& controller,
        platform::MessageComposeResult result) override;

private:
    using Block = std::function<void()>;
    using Completion = std::function<void(bool finished)>;

    // Delegates and callbacks here are wired through shared or weak pointers, for which a bare
    // `this` will not do. No shared_ptr owns the object while its constructor runs, so wiring that
    // needs one has to come later.
    std::shared_ptr<QVChatsContactsViewController> self();
    // The two blocks have the same type, so mind their order: refresh first, then more. A block
    // that captured this controller strongly and was kept by a table the controller owns would
    // form a cycle, and neither would be freed.
    std::shared_ptr<platform::TableView> makeTable(Block refresh, Block more);
    std::shared_ptr<platform::TableView> visibleTableView() const;
    void showOnly(const std::shared_ptr<platform::TableView>& table);
    void layoutNow();
    // Ends the table's pull-to-refresh and gives it the insets the bars ask for now.
    void endPullToRefreshOf(const std::shared_ptr<platform::TableView>& table);
    double fakeBarBottom();
    // QVChatsSwitchView::setItems leaves no segment selected, so the selected index has to be
    // applied after the titles; set before them, it would be lost. An absent list of titles is
    // distinct from an empty one, which would remove every segment.
    void updateSwitchViewWithItemsSelectedIndexAnimated(const std::optional<Titles>& titles,
                                                        uint64_t selectedIndex, bool animated);
    // Block and Completion are the same std::function types as in QVChatsNavigationBar, so blocks
    // can be handed on to its animate unchanged.
    void animateNavigationBar(Block animations, Completion completion);
    // Takes the same three blocks, in the same order, as QVChatsNavigationBar::switchSearchMode.
    // There `configurations` runs at once, `animations` inside the bar's animation and
    // `completion` after touches are taken again, so a change that should be seen moving belongs
    // in the second block.
    void enableSearchMode(bool enabled, Block configurations, Block animations,
                          Completion completion);
    void updateChatsTableViewInsets();
    void updateChatsUsersTableViewInsets();
    void updateContactsTableViewInsets();
    // The flag is passed by pointer, so the function can change the caller's field as well as read
    // it, and a list without such a field can pass null.
    void updateInsets(platform::TableView& table, double top, bool* needsOffsetUpdate);
    void scrollToInset(const std::shared_ptr<platform::TableView>& table);
    // Two neighbouring bools: (0, true, false) and (0, false, true) both compile and pick
    // different lists, so check the order at each call.
    void setTopOffsets(double offset, bool chatsUsers, bool contacts);
    // `event` is a pointer to an output method without arguments or result.
    // &QVChatsContactsViewOutput::didTriggerMoreEvent fits, while didSelectChat, which takes a
    // chat, does not compile here.
    std::shared_ptr<platform::BarButtonItem> barButton(const char* image, const char* identifier,
                                                       void (QVChatsContactsViewOutput::*event)());

    std::shared_ptr<QVChatsSwitchView> switchView_;
    std::shared_ptr<QVContactsPermissionsView> permissionsView_;
    std::shared_ptr<QVLoaderView> loaderView_;
    std::shared_ptr<QVChatsContactsSearchView> searchView_;
    std::shared_ptr<platform::TableView> chatsTableView_;
    std::shared_ptr<platform::TableView> chatsUsersTableView_;
    std::shared_ptr<platform::TableView> contactsTableView_;
    bool isVisible_ = false;
    bool navigationBarHidden_ = false;
    bool searchModeEnabled_ = false;
    // Both flags start true, so the first inset update finds an offset update pending. The chats
    // and contacts lists have one each; the people list has none.
    bool needsUpdateChatsTableViewContentOffset_ = true;
    bool needsUpdateContactsTableViewContentOffset_ = true;
    double listsKeyboardHeight_ = 0;
    bool badgeVisible_ = false;
    // Made once, so the bar keeps showing the same buttons.
    std::shared_ptr<platform::BarButtonItem> moreItem_;
    std::shared_ptr<platform::BarButtonItem> cancelItem_;
    std::shared_ptr<platform::BarButtonItem> doneItem_;
};
