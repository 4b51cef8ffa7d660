/*
 * Declares the ranking page's controller, which joins the shared table page to the interface its
 * presenter calls. Events go out through the output inherited from the base, while titles, the
 * cover and sections come in through the view input. The table's content is left to a display
 * manager set from outside, and the controller keeps the cover card and two placeholder views
 * itself.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewInput.h"

#include <memory>

class QVFeedImageView;
class QVRankingContentPlaceholderView;
class QVRankingDataDisplayManager;
class QVRankingViewOutput;

// The ranking page: the pattern header with the cover card resting on the first row, and the
// ranking's sections, which dissolve in over the loading overlay. Main thread only.
class QVRankingViewController final
    : public QVFeedContentPageViewController<QVFeedContentTableViewController>,
      public virtual QVRankingViewInput {
public:
    // The card's size also sets the proportions assumed for the cover until a picture has loaded.
    static constexpr double kCoverWidth = 128;
    static constexpr double kCoverHeight = 170;
    // How far the card's bottom edge reaches below the top of the first row.
    static constexpr double kCoverOverlap = 12;

    // Set from outside. While it is null, displaySectionItems does nothing and sectionItems
    // returns an empty list.
    std::shared_ptr<QVRankingDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<platform::View>& coverContainerView() const {
        return coverContainerView_;
    }
    const std::shared_ptr<QVFeedImageView>& coverImageView() const { return coverImageView_; }
    // Makes the overlay on first use, so the result is never null, even before the view loads.
    const std::shared_ptr<QVRankingContentPlaceholderView>& loadingOverlayView();
    SectionItems sectionItems() const;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillAppearInitially() override;
    std::string screenName() override { return "Ranking"; }
    void prepareForReuse() override;
    std::shared_ptr<platform::View> placeholderView() override;

    // Page.
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    // Returns the localized title in upper case and sets it on the controller as well.
    std::optional<std::string> navigationTitle() override;
    void showContentPageLoader() override;
    void hideContentPageLoader() override;

    // View input.
    void setupInitialState() override {}
    void setPlaceholderTitle(const std::string& title) override;
    // Has an effect only once viewDidLoad has made the image view.
    void setCoverURL(const platform::OptionalURL& url) override;
    void displaySectionItems(const SectionItems& sectionItems) override;
    // Forwards to the table controller's version by its qualified name; an unqualified call would
    // recurse here.
    void startLoading() override { QVFeedContentTableViewController::startLoading(); }
    void finishLoading() override { QVFeedContentTableViewController::finishLoading(); }

private:
    std::shared_ptr<QVRankingViewOutput> rankingOutput() const;
    std::shared_ptr<QVRankingContentPlaceholderView> rankingPlaceholderView();

    // The card and its picture are null until viewDidLoad makes them; layout and setCoverURL check
    // for that.
    std::shared_ptr<platform::View> coverContainerView_;
    std::shared_ptr<QVFeedImageView> coverImageView_;
    // These two are made lazily by their accessors, so use those instead of the fields.
    std::shared_ptr<QVRankingContentPlaceholderView> placeholderView_;
    std::shared_ptr<QVRankingContentPlaceholderView> loadingOverlayView_;
};
