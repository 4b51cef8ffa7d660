/*
 * Declares the feed's controller, which takes orders as a QVFeedMainViewInput and hears the
 * table's drags as its scroll delegate. Whoever builds the screen sets output and
 * dataDisplayManager before the view loads, because viewDidLoad gives the manager its scroll
 * delegate and sends the first event. The popup's state is split in two: showsNotificationPopup
 * says whether it is out, popupAction_ what a tap on it means.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>

class QVFeedMainDataDisplayManager;
class QVFeedMainViewOutput;
namespace platform {
class Button;
class Control;
class NotificationObserver;
} // namespace platform

// The home tab's screen: one table of the strip and the feed's blocks, pull-to-refresh on top,
// infinite scrolling at the bottom, a popup that announces new notices or new posts, the search
// button, the More sheet and the share sheet. It decides nothing: it reports to the presenter and
// does what it is told. Main thread only.
class QVFeedMainViewController final : public QVBaseViewController,
                                       public QVFeedMainViewInput,
                                       public platform::ScrollViewDelegate {
public:
    // Used twice: as the room left at the view's edges when the popup is sized, and as the gap
    // between the table's top inset and the shown popup.
    static constexpr double kPopupMargin = 16;
    // A lower limit only; a title that needs more height gets it.
    static constexpr double kPopupMinimumHeight = 32;
    // In seconds, as is the duration below.
    static constexpr double kPopupAnimationDuration = 0.75;
    static constexpr double kPullToRefreshAnimationDuration = 0.25;

    QVFeedMainViewController();

    // Setting this alone moves nothing until the next layout pass. While it is true, further
    // requests to show a popup are ignored.
    bool showsNotificationPopup = false;
    // Held strongly, so the presenter's side must not own this controller strongly as well, or
    // neither would be freed.
    std::shared_ptr<QVFeedMainViewOutput> output;
    // If it is set only after viewDidLoad, it does not get this controller as its scroll delegate.
    std::shared_ptr<QVFeedMainDataDisplayManager> dataDisplayManager;
    // Made with the view unless a scene set one.
    std::shared_ptr<platform::TableView> tableView;
    // Null until viewDidLoad; layout and the show methods check for that.
    std::shared_ptr<platform::Button> notificationPopupButton;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppearInitially() override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Feed"; }
    void scrollContentToTopAnimated(bool animated) override;
    // Reports once, at the start of a drag, and not while the drag goes on.
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;

    void didTriggerRetryButton() override;

    void setupInitialState() override {}
    SectionItems sectionItems() override;
    void reloadSectionItems() override;
    // Also ends a running pull-to-refresh, so a caller need not do that separately.
    void displaySectionItems(const SectionItems& sectionItems) override;
    void addSectionItems(const SectionItems& sectionItems) override;
    void insertSectionItemAtIndex(const SectionItem& sectionItem, size_t index) override;
    void reloadCellItem(const CellItem& cellItem) override;
    void hideActionsForCellItem(const CellItem& cellItem) override;
    void insertCellItemsAtIndexesToSectionItem(const CellItems& cellItems,
                                               const platform::TableView::IndexSet& indexes,
                                               const SectionItem& sectionItem) override;
    void removeCellItemsFromSectionItem(const CellItems& cellItems,
                                        const SectionItem& sectionItem) override;
    void removeSectionItem(const SectionItem& sectionItem) override;
    void reloadSectionItemAtIndexWithItem(int64_t index, const SectionItem& sectionItem) override;
    void scrollToCellItemInSectionItemAtScrollPosition(
        const CellItem& cellItem, const SectionItem& sectionItem,
        platform::TableViewScrollPosition scrollPosition) override;
    void showPullToRefresh() override;
    // Moves the table back to its top position; endPullToRefreshAnimation is the call that ends
    // the refresh itself.
    void hidePullToRefresh() override;
    void triggerPullToRefresh() override;
    // Like the infinite scrolling calls below, this passes tableView on as it is, null included.
    void endPullToRefreshAnimation() override;
    void endInfiniteScrollAnimation() override;
    void disableInfiniteScrolling() override;
    void enableInfiniteScrolling() override;
    void removeAllNews() override;
    void showUpdateAvailablePopupWithText(const std::string& text) override;
    void showNotificationsPopup() override;
    void hideNotificationsPopup() override;
    bool isScrolledToTop() override;
    // Goes to the offset at the top inset, whereas scrollContentToTopAnimated goes to the first
    // row.
    void scrollToTop() override;
    void showShareDialogWithProviders(std::vector<std::any> activityItems) override;
    void showMoreActions(const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) override;
    void showYoutubeVideoPlayerWithURL(const platform::URL& url) override;

private:
    // A new kind of popup needs its own branch in the tap closure in viewDidLoad, where everything
    // but Notifications is treated as UpdateAvailable.
    enum class PopupAction { Notifications, UpdateAvailable };

    void searchButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void onNotificationPopupPressed(const std::shared_ptr<platform::Control>& sender);
    void onUpdateAvailablePopupPressed(const std::shared_ptr<platform::Control>& sender);
    // Both public show methods end here, so the rule that a shown popup is not replaced holds for
    // both.
    void showPopupWithTitle(const std::string& title, PopupAction action);
    void animatePopupLayout();

    // Belongs to the registration made in the constructor, whose closure uses a bare this and so
    // must not run after the controller is gone.
    std::shared_ptr<platform::NotificationObserver> didBecomeActiveObserver_;
    // The one announcement the popup stands for, so a tap sends only its event.
    PopupAction popupAction_ = PopupAction::Notifications;
};
