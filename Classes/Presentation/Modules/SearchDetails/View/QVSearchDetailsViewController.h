/*
 * Declares the view side of the list screen, which takes the presenter's display calls through the
 * view input and reports events through its output. The controller owns the output, the display
 * manager and the table by shared pointers, while the presenter refers back to the view weakly, so
 * the two do not keep each other alive.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewInput.h"

#include <memory>

class QVSearchDetailsDataDisplayManager;
class QVSearchDetailsViewOutput;
namespace platform {
class TableView;
}

// The show-all screen of one result block: a table with pull-to-refresh and infinite scrolling,
// under the navigation bar. Main thread only.
class QVSearchDetailsViewController final : public QVBaseViewController,
                                            public QVSearchDetailsViewInput {
public:
    std::shared_ptr<QVSearchDetailsViewOutput> output;
    std::shared_ptr<QVSearchDetailsDataDisplayManager> dataDisplayManager;
    // Made in viewDidLoad and null until then.
    std::shared_ptr<platform::TableView> tableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "search_details"; }
    void didTriggerRetryButton() override;

    // Nothing is left to prepare: viewDidLoad has built the table by the time the presenter calls
    // this.
    void setupInitialState() override {}
    void displaySectionItems(const SectionItems& sectionItems) override;
    void addSectionItems(const SectionItems& sectionItems) override;
    SectionItems sectionItems() override;
    void scrollToCellItemInSectionItemAtScrollPosition(
        const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
        platform::TableViewScrollPosition position) override;
    void triggerPullToRefresh() override;
    void endPullToRefreshAnimation() override;
    void endInfiniteScrollAnimation() override;
    void enableInfiniteScrolling(bool enabled) override;
    using QVBaseViewController::setTitle;
    // Declaring this would hide the base class's setTitle overloads, which the using line above
    // keeps visible.
    void setTitle(const std::string& title) override;
};
