#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewInput.h"

#include <memory>

class QVSyndicateContentDataDisplayManager;
class QVSyndicateContentPlaceholderView;
class QVSyndicateContentViewOutput;
class QVSyndicateView;

// The syndicate page: the syndicate's card at the bottom of the header image and its sections,
// which dissolve in over the loading overlay. Main thread only.
class QVSyndicateContentViewController final : public QVFeedContentTableViewController,
                                               public virtual QVSyndicateContentViewInput {
public:
    static constexpr double kDissolveDuration = 0.25;

    std::shared_ptr<QVSyndicateContentDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<QVSyndicateView>& syndicateView() const { return syndicateView_; }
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
    double navigationBarVisibilityOffset() const override;

    // Page.
    std::shared_ptr<platform::ViewController> viewController() override;
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    std::optional<std::string> navigationTitle() override;
    std::shared_ptr<QVFeedContentModule> module() override;
    void showContentPageLoader() override;
    void hideContentPageLoader() override;
    int64_t index() const override { return index_; }
    void setIndex(int64_t index) override { index_ = index; }
    std::shared_ptr<QVFeedContentPageOutput> pageOutput() const override {
        return pageOutput_.lock();
    }
    void setPageOutput(std::weak_ptr<QVFeedContentPageOutput> pageOutput) override {
        pageOutput_ = std::move(pageOutput);
    }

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
    void startLoading() override { QVFeedContentTableViewController::startLoading(); }
    void finishLoading() override { QVFeedContentTableViewController::finishLoading(); }

private:
    std::shared_ptr<QVSyndicateContentViewOutput> syndicateOutput() const;
    std::shared_ptr<QVSyndicateContentPlaceholderView> syndicatePlaceholderView();

    int64_t index_ = 0;
    std::weak_ptr<QVFeedContentPageOutput> pageOutput_;
    std::shared_ptr<QVSyndicateView> syndicateView_;
    std::shared_ptr<QVSyndicateContentPlaceholderView> placeholderView_;
    std::shared_ptr<QVSyndicateContentPlaceholderView> loadingOverlayView_;
};
