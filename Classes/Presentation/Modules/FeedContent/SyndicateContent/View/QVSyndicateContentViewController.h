/*
 * Combines a table page with the interface its presenter drives. Calls come in through the view
 * input, while lifecycle events go out through syndicateOutput(). Rows are left to the data
 * display manager; the controller itself keeps the header card and two placeholders, one covering
 * the page and one for whoever asks for placeholderView().
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewInput.h"

#include <memory>

class QVSyndicateContentDataDisplayManager;
class QVSyndicateContentPlaceholderView;
class QVSyndicateContentViewOutput;
class QVSyndicateView;

// The syndicate page: the syndicate's card at the bottom of the header image and its sections,
// which dissolve in over the loading overlay. Main thread only.
class QVSyndicateContentViewController final
    : public QVFeedContentPageViewController<QVFeedContentTableViewController>,
      public virtual QVSyndicateContentViewInput {
public:
    // Set from outside. While it is null, displays and button changes do nothing and
    // sectionItems() is empty.
    std::shared_ptr<QVSyndicateContentDataDisplayManager> dataDisplayManager;

    // Null until loadView has run.
    const std::shared_ptr<QVSyndicateView>& syndicateView() const { return syndicateView_; }
    // Creates the overlay if needed, so it doesn't return null.
    const std::shared_ptr<QVSyndicateContentPlaceholderView>& loadingOverlayView();
    SectionItems sectionItems() const;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillAppearInitially() override;
    std::string screenName() override { return "Syndicate"; }
    void prepareForReuse() override;
    std::shared_ptr<platform::View> placeholderView() override;
    // Depends on the card's fitted height, so it changes once loadView has made the card.
    double navigationBarVisibilityOffset() const override;

    // Page.
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    std::optional<std::string> navigationTitle() override;
    void showContentPageLoader() override;
    void hideContentPageLoader() override;

    // View input.
    void setupInitialState() override;
    void setPlaceholderTitle(const std::string& title) override;
    void setPlaceholderStatus(const std::string& status) override;
    void setSyndicateTitle(const std::string& title) override;
    void setSyndicateStatus(const std::string& status) override;
    void setSyndicateStatusColor(const platform::Color& color) override;
    void setSyndicateImageURL(const platform::OptionalURL& url) override;
    void displaySectionItems(const SectionItems& sectionItems) override;
    void showRequestButtonLoader() override;
    void hideRequestButtonLoader() override;
    void setRequestButtonTitle(const std::string& title) override;
    // The qualified calls here and below go straight to the table controller's versions, bypassing
    // virtual dispatch, so the overrides don't call themselves.
    void startLoading() override { QVFeedContentTableViewController::startLoading(); }
    void finishLoading() override { QVFeedContentTableViewController::finishLoading(); }

private:
    std::shared_ptr<QVSyndicateContentViewOutput> syndicateOutput() const;
    // The typed form of placeholderView(), needed to set title and status.
    std::shared_ptr<QVSyndicateContentPlaceholderView> syndicatePlaceholderView();

    // Built in loadView and added to the header; its setters return early while it is null.
    std::shared_ptr<QVSyndicateView> syndicateView_;
    std::shared_ptr<QVSyndicateContentPlaceholderView> placeholderView_;
    // Kept across reuse: it is hidden or shown again, not rebuilt.
    std::shared_ptr<QVSyndicateContentPlaceholderView> loadingOverlayView_;
};
