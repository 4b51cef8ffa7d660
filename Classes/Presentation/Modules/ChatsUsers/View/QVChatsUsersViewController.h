/*
 * Declares a screen that is at once the picker's view input and the delegate of its list's
 * scrolling and of its search bar. Calls that change the screen come in through the view input,
 * events leave through the output, and the private methods turn both into layout. Three private
 * fields carry the layout's state from pass to pass: the search mode, the keyboard height and the
 * pending first scroll.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationBarPreferences.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/SearchBarDelegate.h"

#include <functional>
#include <memory>

class QVChatsContactsSearchView;
class QVChatsUsersDataDisplayManager;
class QVChatsUsersViewOutput;
class QVLoaderView;
class QVNavigationController;
namespace platform {
class TableView;
} // namespace platform

// The chat users picker's screen: cancel and apply in a transparent bar over the fake one, a list
// of user rows with multiple selection headed by a search strip that scrolls with the rows until
// search mode pins it under the bar, and a loader over all while a group is created. The member
// cannot pull the list; the presenter starts every reload. Main thread only.
class QVChatsUsersViewController final : public QVBaseViewController,
                                         public QVNavigationBarPreferences,
                                         public QVChatsUsersViewInput,
                                         public platform::ScrollViewDelegate,
                                         public platform::SearchBarDelegate {
public:
    // Serves as the search view's height, the spacer row's height and the extra top inset in
    // search mode. If these differed, rows would lie under the search view or leave a gap.
    static constexpr double kSearchViewHeight = 60;

    // Tested for null before each event, so a screen without an output stays silent.
    std::shared_ptr<QVChatsUsersViewOutput> output;
    // Without it the list calls do nothing and the two chat getters return empty lists.
    std::shared_ptr<QVChatsUsersDataDisplayManager> dataDisplayManager;

    // Null until viewDidLoad, like the loader and the search view.
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<QVLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<QVChatsContactsSearchView>& searchView() const { return searchView_; }
    bool isSearchModeEnabled() const { return searchModeEnabled_; }
    std::shared_ptr<QVNavigationController> chatsUsersNavigationController() const;

    // Screen life.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    void didTriggerRetryButton() override;
    // Agrees with the background alpha of 0 that viewWillAppear sets on the navigation bar.
    std::optional<double> preferredNavigationBarAlpha() const override { return 0; }

    // View input.
    using platform::ViewController::setTitle;
    void setupInitialState() override;
    // Would hide the base class's setTitle without the using-declaration above.
    void setTitle(const std::string& title) override;
    void triggerPullToRefresh() override;
    void endPullToRefreshAnimation() override;
    void endInfiniteScrollAnimation() override;
    void enablePullToRefresh(bool enabled) override;
    void enableInfiniteScroll(bool enabled) override;
    void displayObjects(const std::optional<Chats>& chats) override;
    void appendObjects(const Chats& chats) override;
    void disableObjects(const Chats& chats) override;
    void selectObjects(const Chats& chats) override;
    Chats displayedObjects() override;
    Chats selectedObjects() override;
    void showLoaderView() override;
    void hideLoaderView() override;
    void enableSearchModeAnimated() override;
    void disableSearchModeAnimated() override;

    // Scroll and search bar.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void searchBarTextDidBeginEditing(const std::shared_ptr<platform::SearchBar>& bar) override;
    void searchBarTextDidChange(const std::shared_ptr<platform::SearchBar>& bar,
                                const std::string& text) override;
    void searchBarSearchButtonClicked(const std::shared_ptr<platform::SearchBar>& bar) override;

private:
    using Block = std::function<void()>;
    using Completion = std::function<void(bool finished)>;

    std::shared_ptr<QVChatsUsersViewController> self();
    void setupBarButtons();
    void layoutNow();
    double fakeBarBottom();
    void updateTableViewInsets();
    void setBarButtonsEnabled(bool enabled);
    void enableSearchMode(bool enabled, Block configurations, Block animations,
                          Completion completion);

    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<QVLoaderView> loaderView_;
    std::shared_ptr<QVChatsContactsSearchView> searchView_;
    // Changed only in enableSearchMode, before the switch starts.
    bool searchModeEnabled_ = false;
    // Set in viewDidLoad and cleared once the queued first scroll has run; while it is set, layout
    // passes may queue that scroll again.
    bool needsUpdateTableViewContentOffset_ = false;
    // Height of the whole keyboard, 0 while it is hidden; the part below the bottom guide is taken
    // off only when the inset is worked out.
    double listKeyboardHeight_ = 0;
};
