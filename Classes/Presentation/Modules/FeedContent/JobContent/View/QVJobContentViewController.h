#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewInput.h"

#include <memory>

class QVJobContentDataDisplayManager;
class QVJobContentPlaceholderView;
class QVJobContentViewOutput;

// The job and search-and-hire page: the header pattern over the information, the action button
// and the description, and a loading overlay until the rows show. Main thread only.
class QVJobContentViewController final : public QVFeedContentTableViewController,
                                         public virtual QVJobContentViewInput {
public:
    static constexpr double kDissolveDuration = 0.25;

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
    std::shared_ptr<platform::ViewController> viewController() override;
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    std::optional<std::string> navigationTitle() override { return title(); }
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
    void startLoading() override { QVFeedContentTableViewController::startLoading(); }
    void finishLoading() override { QVFeedContentTableViewController::finishLoading(); }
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

    int64_t index_ = 0;
    std::weak_ptr<QVFeedContentPageOutput> pageOutput_;
    std::shared_ptr<QVJobContentPlaceholderView> placeholderView_;
    std::shared_ptr<QVJobContentPlaceholderView> loadingOverlayView_;
};
