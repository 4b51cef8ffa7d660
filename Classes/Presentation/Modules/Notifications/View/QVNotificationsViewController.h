/*
 * Declares the screen controller that stands between the notifications presenter and a table view.
 * The presenter drives it through QVNotificationsViewInput, while lifecycle, scroll and retry
 * callbacks arrive through the base controller and the scroll delegate. The output member has the
 * type through which such events can be passed back to the presenter. The screen keeps one piece
 * of state of its own, the badge flag, which can be read without asking the table.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>

class QVNotificationsDataDisplayManager;
class QVNotificationsViewOutput;
namespace platform {
class TableView;
}

// The notifications tab's screen: one table with pull-to-refresh and infinite scrolling, the
// empty placeholder behind it, and the unread mark on the tab's images. Main thread only.
class QVNotificationsViewController final : public QVBaseViewController,
                                            public QVNotificationsViewInput,
                                            public platform::ScrollViewDelegate {
public:
    QVNotificationsViewController();

    // The constructor takes no collaborators, so these three public members are open for
    // assignment from outside. The forward declarations above are enough to hold them; the full
    // types are needed only where they are used.
    std::shared_ptr<QVNotificationsViewOutput> output;
    std::shared_ptr<QVNotificationsDataDisplayManager> dataDisplayManager;
    std::shared_ptr<platform::TableView> tableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Notifications"; }
    void scrollContentToTopAnimated(bool animated) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    void didTriggerRetryButton() override;

    // Empty but required: the view input declares it pure, so without this override the class
    // would be abstract.
    void setupInitialState() override {}
    void triggerPullToRefresh() override;
    void endPullToRefreshAnimation() override;
    void endInfiniteScrollAnimation() override;
    void enableInfiniteScrolling(bool enabled) override;
    void setBadgeVisible(bool visible) override;
    void reloadTableView() override;
    bool hasObjects() override;
    void displayObjects(const Notifications& objects) override;
    void prependObjects(const Notifications& objects) override;
    void appendObjects(const Notifications& objects) override;
    void scrollToObjectAtScrollPosition(const std::shared_ptr<QVBaseObject>& object,
                                        platform::TableViewScrollPosition position) override;
    void showPlaceholder() override;

    bool isBadgeVisible() const { return badgeVisible_; }

private:
    // Starts false, so isBadgeVisible answers false until the flag is first set.
    bool badgeVisible_ = false;
};
