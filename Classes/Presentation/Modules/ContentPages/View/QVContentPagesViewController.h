/*
 * Declares a screen that joins a page view to its presenter and keeps no list of its own. As data
 * source and delegate it turns the page view's questions into calls on the presenter, and as
 * scroll delegate it reports drags and rests. The other way round, the presenter uses the view
 * input to build the pager, scroll it and reload it. setupInitialState has to come before the
 * other view input calls, because until then there is no pager for them to act on.
 */
#pragma once

#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageOutput.h"
#include "Kit/KVBPageViewController/KVBPageViewControllerDataSource.h"
#include "Kit/KVBPageViewController/KVBPageViewControllerDelegate.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>

class KVBPageViewController;
class QVContentPagesViewOutput;

// The content pager's screen: a sideways page view whose pages are the list's content pages,
// with the navigation bar following the page in focus. Main thread only.
class QVContentPagesViewController final : public QVFeedContentBaseViewController,
                                           public QVContentPagesViewInput,
                                           public QVFeedContentPageOutput,
                                           public KVBPageViewControllerDataSource,
                                           public KVBPageViewControllerDelegate,
                                           public virtual platform::ScrollViewDelegate {
public:
    // Length of the animated change of the bar's tint and alpha.
    static constexpr double kBarAnimationDuration = 0.25;

    // Null until setupInitialState has run.
    const std::shared_ptr<KVBPageViewController>& pageViewController() const {
        return pageViewController_;
    }
    // The value last asked for, which is kept even if no pager was there to take it.
    bool scrollEnabled() const { return scrollEnabled_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    std::string screenName() override { return "Content pages"; }
    std::shared_ptr<platform::ViewController> topViewController() override;
    std::optional<double> preferredNavigationBarAlpha() const override;
    std::optional<platform::Color> preferredNavigationBarTintColor() const override;

    // View input.
    void setupInitialState() override;
    void setScrollEnabled(bool enabled) override;
    // Ends by telling the presenter that scrolling stopped, even for a scroll without animation;
    // needReload reloads the pager just before that.
    void scrollToPageAtIndexAnimatedNeedReload(int64_t index, bool animated,
                                               bool needReload) override;
    void reloadData() override;
    void update() override;
    std::shared_ptr<platform::ViewController> currentPage() override;
    // Empty before the pager exists, so callers can loop over the result without a check.
    std::vector<std::shared_ptr<platform::ViewController>> activePages() override;

    // Page output.
    void updateNavigationTitle(const std::string& title) override;

    // Page view.
    uint64_t pageViewControllerNumberOfPages(KVBPageViewController& pager) override;
    std::shared_ptr<platform::ViewController>
    pageViewControllerPageAtIndex(KVBPageViewController& pager, uint64_t index) override;
    std::optional<uint64_t>
    pageViewControllerNumberOfNearestLoadedPageViews(KVBPageViewController& pager) override;
    void
    pageViewControllerConfigurePageAtIndex(KVBPageViewController& pager,
                                           const std::shared_ptr<platform::ViewController>& page,
                                           uint64_t index) override;
    void pageViewControllerConfigurePlaceholderViewForPageAtIndex(
        KVBPageViewController& pager, const std::shared_ptr<platform::View>& placeholderView,
        const std::shared_ptr<platform::ViewController>& page, uint64_t index) override;

    // These four come from the pager's own scroll view, for which setupInitialState makes this
    // screen the delegate.
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDraggingWillDecelerate(platform::ScrollView& scrollView,
                                                bool decelerate) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

private:
    std::shared_ptr<QVContentPagesViewOutput> pagesOutput() const;
    // The bar's buttons, title, tint and alpha from the current page.
    void updateNavigationBarFromCurrentPage();

    // Created in setupInitialState; layout and appearance callbacks can come earlier, so methods
    // check it for null.
    std::shared_ptr<KVBPageViewController> pageViewController_;
    bool scrollEnabled_ = false;
};
