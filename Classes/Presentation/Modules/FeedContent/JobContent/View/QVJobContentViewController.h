/*
 * Joins two roles in one controller: a page that a pager can show, prepare for reuse and ask for
 * its title, and the view that the job presenter drives. The overrides are grouped by the role
 * they serve, and both roles work on the same title, table and placeholder views.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewInput.h"

#include <memory>

class QVJobContentDataDisplayManager;
class QVJobContentPlaceholderView;
class QVJobContentViewOutput;

// The job and search-and-hire page: the header pattern over the information, the action button
// and the description, and a loading overlay until the rows show. Main thread only.
class QVJobContentViewController final
    : public QVFeedContentPageViewController<QVFeedContentTableViewController>,
      public virtual QVJobContentViewInput {
public:
    // May be null: displaying rows and switching the button loader then do nothing.
    std::shared_ptr<QVJobContentDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<QVJobContentPlaceholderView>& loadingOverlayView();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillAppearInitially() override;
    std::string screenName() override;
    void prepareForReuse() override;
    std::shared_ptr<platform::View> placeholderView() override;

    // Page.
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    // The same title that showTitle() sets, so it is empty until a job or its preview has supplied
    // one.
    std::optional<std::string> navigationTitle() override { return title(); }
    void showContentPageLoader() override;
    void hideContentPageLoader() override;

    // View input.
    void startLoading() override { QVFeedContentTableViewController::startLoading(); }
    // Forwarded by name to the table controller, so a call through the view input runs the same
    // code as a call on the controller.
    void finishLoading() override { QVFeedContentTableViewController::finishLoading(); }
    // Nothing to do here, as viewDidLoad() sets up the overlay.
    void setupInitialState() override {}
    void setPlaceholderTitle(const std::string& title) override;
    void showTitle(const std::string& title) override;
    void showJobHeaderPattern() override;
    void showSearchAndHireHeaderPattern() override;
    void showApplyJobAlert() override;
    void displaySectionItems(const SectionItems& sectionItems) override;
    void showButtonLoader() override;
    void hideButtonLoader() override;

private:
    std::shared_ptr<QVJobContentViewOutput> jobOutput() const;
    std::shared_ptr<QVJobContentPlaceholderView> jobPlaceholderView();
    void showHeaderPattern(const char* imageName);

    // Both are null until their accessor is first called, so go through the accessors rather than
    // the fields.
    std::shared_ptr<QVJobContentPlaceholderView> placeholderView_;
    std::shared_ptr<QVJobContentPlaceholderView> loadingOverlayView_;
};
