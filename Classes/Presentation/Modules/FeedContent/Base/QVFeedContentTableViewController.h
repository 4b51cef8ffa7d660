#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableLoading.h"
#include "Platform/UI/ScrollView.h"

#include <memory>
#include <optional>

class KVBLoaderView;
namespace platform {
class ImageView;
class TableView;
} // namespace platform

// The base of the content pages that show a table under a header image: the image fills the room
// above the content at rest, shrinks as the table scrolls up and stretches as it is pulled down;
// the bar is transparent with white buttons over the image and turns opaque once the content
// reaches it; a white full-screen loader covers the page while it loads. Main thread only.
class QVFeedContentTableViewController : public QVFeedContentBaseViewController,
                                         public virtual QVFeedContentTableLoading {
public:
    static constexpr double kDefaultHeaderViewHeight = 240;
    static constexpr double kLoaderSize = 32;
    static constexpr double kBarAnimationDuration = 0.25;
    static constexpr double kFinishLoadingDuration = 0.5;
    static constexpr double kDissolveDuration = 0.25;

    ~QVFeedContentTableViewController() override;

    bool parallaxEffectEnabled = true;
    bool automaticallyAdjustsNavigationBarAlpha = true;

    bool isLoading() const { return isLoading_; }
    bool isObservingContentOffset() const { return observerToken_.has_value(); }
    const std::shared_ptr<platform::ImageView>& headerView() const { return headerView_; }
    double headerViewHeight() const { return headerViewHeight_; }
    void setHeaderViewHeight(double height);
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<platform::View>& loaderBackgroundView() const {
        return loaderBackgroundView_;
    }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void prepareForReuse() override;

    std::optional<double> preferredNavigationBarAlpha() const override;
    std::optional<platform::Color> preferredNavigationBarTintColor() const override;
    // The content offset from which the bar is opaque.
    virtual double navigationBarVisibilityOffset() const;

    void startLoading() override;
    void finishLoading() override;

protected:
    // From the loading overlay to the table, which the page has filled; touches wait for the end.
    void dissolveFromOverlay(const std::shared_ptr<platform::View>& overlay);

private:
    void contentOffsetDidChange();
    // The navigation whose bar this page sets: only while it is the pager's current page, so a
    // neighbour that loads or scrolls meanwhile leaves the bar alone.
    std::shared_ptr<QVNavigationController> barNavigation();
    void startObservingContentOffset();
    void stopObservingContentOffset();
    void layoutHeaderView();
    double topInsetAtRest() const;

    bool isLoading_ = false;
    double headerViewHeight_ = kDefaultHeaderViewHeight;
    std::optional<platform::ScrollView::ObserverToken> observerToken_;
    std::shared_ptr<platform::ImageView> headerView_;
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    std::shared_ptr<platform::View> loaderBackgroundView_;
};
