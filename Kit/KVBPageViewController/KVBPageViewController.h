#pragma once

#include "Kit/KVBExtensions/KVBScrollDelegateForwarding.h"
#include "Kit/KVBPageViewController/KVBPageViewControllerState.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/ViewController.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ScrollView;
} // namespace platform

class KVBPageViewControllerDataSource;
class KVBPageViewControllerDelegate;

// A container that pages through the data source's pages in one paging scroll view, across or
// down. Only the current page and a number of neighbours on each side are loaded as real child
// controllers; pages coming into sight during a scroll show their placeholder views, and real pages
// load when scrolling stops. Pages are reused per reuse identifier and hear their appearance from
// the pager, not from the platform. Every scroll callback also goes on to the scroll delegate.
// Main thread only.
class KVBPageViewController : public platform::ViewController, public KVBScrollDelegateForwarding {
public:
    enum class ScrollDirection : int64_t { Horizontal = 0, Vertical = 1 };
    using Completion = std::function<void(KVBPageViewController& pager)>;
    using PageFactory = std::function<std::shared_ptr<platform::ViewController>()>;

    explicit KVBPageViewController(ScrollDirection scrollDirection = ScrollDirection::Horizontal);
    ~KVBPageViewController() override;

    ScrollDirection scrollDirection() const { return scrollDirection_; }
    // Made when the view loads.
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }

    std::shared_ptr<KVBPageViewControllerDataSource> dataSource() const {
        return dataSource_.lock();
    }
    void setDataSource(std::weak_ptr<KVBPageViewControllerDataSource> dataSource) {
        dataSource_ = std::move(dataSource);
    }
    std::shared_ptr<KVBPageViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<KVBPageViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    uint64_t numberOfPages() const { return numberOfPages_; }
    uint64_t numberOfNearestLoadedPageViews() const { return numberOfNearestLoadedPageViews_; }
    // The page the offset lies in (truncated); 0 while the scroll view has no size.
    uint64_t currentIndex() const;
    std::shared_ptr<platform::ViewController> currentViewController();
    // The nearest page (halves going up) and its index, refreshed on each read.
    std::shared_ptr<KVBPageViewControllerState> currentState();
    // The loaded pages, in index order.
    std::vector<std::shared_ptr<platform::ViewController>> currentActiveViewControllers() const;
    const std::map<uint64_t, std::shared_ptr<platform::ViewController>>&
    activeViewControllers() const {
        return activeViewControllers_;
    }
    const std::map<uint64_t, std::shared_ptr<platform::View>>& placeholderViews() const {
        return placeholderViews_;
    }

    // Asks the data source again and places every page anew; the offset stays.
    void reloadData();
    // Nothing (and no completion) for an index out of range or equal to currentIndex. Animated, the
    // completion runs once, when the scroll ends.
    void scrollToPageAtIndexAnimatedCompletion(int64_t index, bool animated, Completion completion);
    // A free page of the identifier from the reuse pool, else a new one from the factory; either
    // is sent prepareForReuse.
    std::shared_ptr<platform::ViewController>
    dequeueReusablePageWithReuseIdentifierIfNil(const std::string& identifier,
                                                const PageFactory& factory);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDraggingWillDecelerate(platform::ScrollView& scrollView,
                                                bool decelerate) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::ScrollView& scrollView) override;

private:
    using Pages = std::map<uint64_t, std::shared_ptr<platform::ViewController>>;

    double extent() const;
    double offset() const;
    platform::Rect frameOfPageAtIndex(uint64_t index) const;
    platform::Size contentSizeForPages() const;
    void updateContentSizeIfNeeded();
    void updatePageNumbers();
    std::shared_ptr<platform::ViewController> pageAtIndex(uint64_t index);
    void addViewOfPageAtIndexAsSubview(uint64_t index);
    void addPlaceholderOfPageAtIndexAsSubview(uint64_t index);
    void appear(uint64_t index);
    void disappear(uint64_t index);
    void loadCurrentViewAndNearestViews();
    void layoutPagesForScrollView();
    void forgetPlaceholderAtIndex(uint64_t index);
    void detach(const std::shared_ptr<platform::ViewController>& page);

    ScrollDirection scrollDirection_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<KVBPageViewControllerState> currentState_;
    uint64_t numberOfPages_ = 0;
    uint64_t numberOfNearestLoadedPageViews_ = 0;
    Pages activeViewControllers_;
    Pages activePlaceholderViewControllers_;
    std::map<std::string, std::vector<std::shared_ptr<platform::ViewController>>>
        reusableViewControllers_;
    std::map<uint64_t, std::shared_ptr<platform::View>> placeholderViews_;
    Pages cachedPages_;
    Pages appearedPages_;
    Completion scrollAnimationCompletionBlock_;
    std::weak_ptr<KVBPageViewControllerDataSource> dataSource_;
    std::weak_ptr<KVBPageViewControllerDelegate> delegate_;
};
