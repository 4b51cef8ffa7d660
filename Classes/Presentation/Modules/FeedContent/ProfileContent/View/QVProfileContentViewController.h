/*
 * Declares the profile page's controller, which is at once a table page of the feed and the view
 * its presenter drives. The presenter sends placeholder texts, an image URL and section items; the
 * table work goes to dataDisplayManager, while the avatar and the loading overlay are handled
 * here. The avatar views exist from viewDidLoad on, the two placeholder views from their first
 * use.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewInput.h"

#include <memory>

class QVFeedImageView;
class QVProfileContentDataDisplayManager;
class QVProfileContentPlaceholderView;
class QVProfileContentViewOutput;

// The profile page: the pattern header with the member's round avatar over the first row, and
// the member's sections, which dissolve in over the loading overlay. Main thread only.
class QVProfileContentViewController final
    : public QVFeedContentPageViewController<QVFeedContentTableViewController>,
      public virtual QVProfileContentViewInput {
public:
    // Must match QVProfileContentPlaceholderView::kAvatarSize, or the avatar would change size as
    // the overlay dissolves.
    static constexpr double kAvatarSize = 96;

    // To be set from outside before sections are displayed. While it is null, calls for rows or
    // the button loader do nothing.
    std::shared_ptr<QVProfileContentDataDisplayManager> dataDisplayManager;

    // Null until viewDidLoad has run, like profileImageView.
    const std::shared_ptr<platform::View>& profileImageContainerView() const {
        return profileImageContainerView_;
    }
    const std::shared_ptr<QVFeedImageView>& profileImageView() const { return profileImageView_; }
    // Creates the overlay on the first call, so it does not return null.
    const std::shared_ptr<QVProfileContentPlaceholderView>& loadingOverlayView();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillAppearInitially() override;
    std::string screenName() override { return "Profile"; }
    void prepareForReuse() override;
    std::shared_ptr<platform::View> placeholderView() override;

    // Page.
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    std::optional<std::string> navigationTitle() override;
    void showContentPageLoader() override;
    void hideContentPageLoader() override;

    // View input.
    void setupInitialState() override;
    void setPlaceholderTitle(const std::string& title) override;
    void setPlaceholderAdditionalInfo(const std::string& info) override;
    void setProfileImageURL(const platform::OptionalURL& url) override;
    void displaySectionItems(const SectionItems& sectionItems) override;
    void updateTableState() override;
    void showButtonLoader() override;
    void hideButtonLoader() override;
    // The base is named so that its version runs; an unqualified call would call this override
    // again without end.
    void startLoading() override { QVFeedContentTableViewController::startLoading(); }
    void finishLoading() override { QVFeedContentTableViewController::finishLoading(); }

private:
    std::shared_ptr<QVProfileContentViewOutput> profileOutput() const;
    std::shared_ptr<QVProfileContentPlaceholderView> profilePlaceholderView();

    // Holds the shadow and stays unclipped; the image view inside it is clipped to the circle.
    std::shared_ptr<platform::View> profileImageContainerView_;
    std::shared_ptr<QVFeedImageView> profileImageView_;
    // Handed out through placeholderView() and given the same texts as the overlay.
    std::shared_ptr<QVProfileContentPlaceholderView> placeholderView_;
    std::shared_ptr<QVProfileContentPlaceholderView> loadingOverlayView_;
};
