/*
 * Keeps the pages around the scroll offset alive and swaps between cheap placeholders and real
 * child controllers. While the offset moves, layoutPagesForScrollView puts placeholders in and
 * sends appearance calls; when movement stops, loadCurrentViewAndNearestViews replaces them with
 * real pages. Both get pages through pageAtIndex, which caches what the data source gave.
 * activeViewControllers_ holds the loaded pages, activePlaceholderViewControllers_ those shown by
 * a placeholder, and appearedPages_ those told that they are visible, so the three must change
 * together. The page count has to be read before any page can be loaded.
 */
#include "Kit/KVBPageViewController/KVBPageViewController.h"

#include "Kit/KVBPageViewController/KVBPage.h"
#include "Kit/KVBPageViewController/KVBPageViewControllerDataSource.h"
#include "Kit/KVBPageViewController/KVBPageViewControllerDelegate.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

KVBPage& asPage(const std::shared_ptr<platform::ViewController>& controller) {
    auto* page = dynamic_cast<KVBPage*>(controller.get());
    QV_ASSERT(page != nullptr, "Pages of a page view controller adopt KVBPage");
    return *page;
}

// Compares by identity and scans the values, because the maps are keyed by page index and not by
// page.
bool holds(const std::map<uint64_t, std::shared_ptr<platform::ViewController>>& pages,
           const std::shared_ptr<platform::ViewController>& page) {
    return std::any_of(pages.begin(), pages.end(),
                       [&](const auto& entry) { return entry.second == page; });
}

} // namespace

KVBPageViewController::KVBPageViewController(ScrollDirection scrollDirection)
    : scrollDirection_(scrollDirection) {}

KVBPageViewController::~KVBPageViewController() = default;

void KVBPageViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    scrollView_ = std::make_shared<platform::ScrollView>();
    scrollView_->setPagingEnabled(true);
    // The pager is the scroll view's own delegate, which is how the scroll callbacks at the end
    // reach it before they are forwarded.
    scrollView_->setDelegate(
        std::dynamic_pointer_cast<platform::ScrollViewDelegate>(sharedController()));
    scrollView_->setDelaysContentTouches(false);
    scrollView_->setDirectionalLockEnabled(true);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    view()->addSubview(scrollView_);
    contentView_ = std::make_shared<platform::View>();
    contentView_->setBackgroundColor(platform::Color::clearColor());
    scrollView_->addSubview(contentView_);
    updatePageNumbers();
}

void KVBPageViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    scrollView_->setFrame(view()->bounds());
    updateContentSizeIfNeeded();
}

double KVBPageViewController::extent() const {
    if (!scrollView_) return 0;
    const platform::Size size = scrollView_->bounds().size;
    return scrollDirection_ == ScrollDirection::Horizontal ? size.width : size.height;
}

double KVBPageViewController::offset() const {
    if (!scrollView_) return 0;
    const platform::Point point = scrollView_->contentOffset();
    return scrollDirection_ == ScrollDirection::Horizontal ? point.x : point.y;
}

// Pages lie edge to edge along the scroll direction: in a horizontal pager of 320 by 480, index 2
// gets the frame {640, 0, 320, 480}.
platform::Rect KVBPageViewController::frameOfPageAtIndex(uint64_t index) const {
    const platform::Size size = scrollView_->bounds().size;
    const double position = static_cast<double>(index);
    return scrollDirection_ == ScrollDirection::Horizontal
               ? platform::Rect{position * size.width, 0, size.width, size.height}
               : platform::Rect{0, position * size.height, size.width, size.height};
}

platform::Size KVBPageViewController::contentSizeForPages() const {
    const platform::Size size = scrollView_->bounds().size;
    const double pages = static_cast<double>(numberOfPages_);
    return scrollDirection_ == ScrollDirection::Horizontal
               ? platform::Size{pages * size.width, size.height}
               : platform::Size{size.width, pages * size.height};
}

// Runs on every layout pass but leaves a size that is already set alone; reloadData is where the
// size is computed again.
void KVBPageViewController::updateContentSizeIfNeeded() {
    if (scrollView_->contentSize() != platform::Size::zero()) return;
    const platform::Size size = contentSizeForPages();
    scrollView_->setContentSize(size);
    contentView_->setFrame({platform::Point::zero(), size});
}

// With pages 320 long, an offset of 500 gives 1. A negative offset, as when bouncing before the
// first page, gives 0. There is no upper clamp, so callers compare with numberOfPages_ or rely on
// pageAtIndex returning null.
uint64_t KVBPageViewController::currentIndex() const {
    const double length = extent();
    if (length <= 0) return 0;
    return static_cast<uint64_t>(std::max(0.0, std::trunc(offset() / length)));
}

std::shared_ptr<platform::ViewController> KVBPageViewController::currentViewController() {
    return pageAtIndex(currentIndex());
}

// One state object is reused and changed in place, so whoever holds it sees later updates. With
// pages 320 long, an offset of 500 gives trunc(1.56 + 0.5) = 2, while currentIndex still gives 1.
// Outside the page range the index is kept as computed and the controller is null. Reading the
// state can make the data source create a page.
std::shared_ptr<KVBPageViewControllerState> KVBPageViewController::currentState() {
    if (!currentState_) currentState_ = std::make_shared<KVBPageViewControllerState>();
    const double length = extent();
    const double nearest = length > 0 ? std::trunc(offset() / length + 0.5) : 0;
    currentState_->index = static_cast<int64_t>(nearest);
    currentState_->viewController =
        nearest >= 0 ? pageAtIndex(static_cast<uint64_t>(nearest)) : nullptr;
    return currentState_;
}

std::vector<std::shared_ptr<platform::ViewController>>
KVBPageViewController::currentActiveViewControllers() const {
    std::vector<std::shared_ptr<platform::ViewController>> pages;
    for (const auto& [index, page] : activeViewControllers_)
        pages.push_back(page);
    return pages;
}

// A data source that does not answer the neighbour count leaves the earlier value standing; the
// fallback to 1 applies only while that value is 0.
void KVBPageViewController::updatePageNumbers() {
    auto source = dataSource();
    numberOfPages_ = source ? source->pageViewControllerNumberOfPages(*this) : 0;
    if (source) {
        if (auto nearest = source->pageViewControllerNumberOfNearestLoadedPageViews(*this))
            numberOfNearestLoadedPageViews_ = *nearest;
    }
    if (numberOfNearestLoadedPageViews_ == 0) numberOfNearestLoadedPageViews_ = 1;
}

std::shared_ptr<platform::ViewController> KVBPageViewController::pageAtIndex(uint64_t index) {
    // The data source is asked only for pages that exist.
    if (index >= numberOfPages_) return nullptr;
    // The cache keeps one controller per index between loads. Without it, each state read or
    // scroll callback could ask the data source for another page.
    if (auto it = cachedPages_.find(index); it != cachedPages_.end()) return it->second;
    auto source = dataSource();
    if (!source) return nullptr;
    auto page = source->pageViewControllerPageAtIndex(*this, index);
    QV_ASSERT(page != nullptr, "The data source gives a page for every index it is asked for");
    // Called for its assertion alone, so that a page of the wrong type is caught before it is
    // cached.
    asPage(page);
    cachedPages_[index] = page;
    return page;
}

void KVBPageViewController::addViewOfPageAtIndexAsSubview(uint64_t index) {
    auto page = pageAtIndex(index);
    if (!page) return;
    // Recorded before the callbacks below run, so a dequeue made from one of them does not take
    // this page for a free one.
    activeViewControllers_[index] = page;
    addChildViewController(page);
    auto pageView = page->view();
    contentView_->addSubview(pageView);
    // The frame is set before the delegate is called, so the page is configured at its final size.
    pageView->setFrame(frameOfPageAtIndex(index));
    if (auto delegate = this->delegate())
        delegate->pageViewControllerConfigurePageAtIndex(*this, page, index);
    // A page may use its own view as placeholder; removing that would take away the view just
    // added.
    if (auto placeholder = asPage(page).placeholderView(); placeholder && placeholder != pageView)
        placeholder->removeFromSuperview();
    placeholderViews_.erase(index);
}

// Shows only the placeholder: the page does not become a child controller here and is sent no
// appearance calls.
void KVBPageViewController::addPlaceholderOfPageAtIndexAsSubview(uint64_t index) {
    auto page = pageAtIndex(index);
    if (!page) return;
    activePlaceholderViewControllers_[index] = page;
    auto placeholder = asPage(page).placeholderView();
    QV_ASSERT(placeholder != nullptr, "A page shown as a placeholder supplies a placeholder view");
    // Scroll callbacks come here repeatedly for the same index; when the same view is already in
    // place it is neither added nor configured again.
    if (auto it = placeholderViews_.find(index);
        it != placeholderViews_.end() && it->second == placeholder)
        return;
    placeholder->setFrame(frameOfPageAtIndex(index));
    contentView_->addSubview(placeholder);
    placeholderViews_[index] = placeholder;
    if (auto delegate = this->delegate())
        delegate->pageViewControllerConfigurePlaceholderViewForPageAtIndex(*this, placeholder, page,
                                                                           index);
}

// Begin and end are sent back to back, so the page gets a complete transition. Callers check
// appearedPages_ first, as a second call would send the transition again.
void KVBPageViewController::appear(uint64_t index) {
    auto it = appearedPages_.find(index);
    auto page = it != appearedPages_.end() ? it->second : pageAtIndex(index);
    if (!page) return;
    page->beginAppearanceTransition(true, true);
    page->endAppearanceTransition();
    appearedPages_[index] = page;
}

// Prefers the controller stored by appear, so the page that heard it appear also hears it
// disappear, even if the cache has been rebuilt in between.
void KVBPageViewController::disappear(uint64_t index) {
    auto it = appearedPages_.find(index);
    auto page = it != appearedPages_.end() ? it->second : pageAtIndex(index);
    if (!page) return;
    page->beginAppearanceTransition(false, true);
    page->endAppearanceTransition();
    appearedPages_.erase(index);
}

// The parent check skips pages that were never added to this pager or have since moved to another
// parent.
void KVBPageViewController::detach(const std::shared_ptr<platform::ViewController>& page) {
    if (page->parentViewController().get() != this) return;
    page->willMoveToParentViewController(nullptr);
    page->removeFromParentViewController();
}

void KVBPageViewController::loadCurrentViewAndNearestViews() {
    if (!contentView_) return;
    const uint64_t current = currentIndex();
    const uint64_t nearest = numberOfNearestLoadedPageViews_;
    // The comparison avoids unsigned wraparound near the start. With 5 pages, current 4 and
    // nearest 1, the range is 3 to min(5, 4) = 4. With no pages, inRange rejects every index.
    const uint64_t first = current > nearest ? current - nearest : 0;
    const uint64_t last = numberOfPages_ == 0 ? 0 : std::min(current + nearest, numberOfPages_ - 1);
    const auto inRange = [&](uint64_t index) {
        return numberOfPages_ > 0 && index >= first && index <= last;
    };

    // Loops over a copy, so the loop stays valid if page code run by the appearance calls changes
    // the map.
    for (const auto& [index, page] : Pages(activeViewControllers_)) {
        if (index != current && appearedPages_.contains(index)) disappear(index);
    }
    Pages kept;
    std::vector<std::shared_ptr<platform::View>> keptViews;
    for (const auto& [index, page] : activeViewControllers_) {
        if (!inRange(index)) continue;
        kept[index] = page;
        keptViews.push_back(page->view());
    }
    // This sweep is what takes placeholder views off the content view, along with the views of
    // pages that fell out of range.
    for (const auto& subview : std::vector(contentView_->subviews())) {
        if (std::find(keptViews.begin(), keptViews.end(), subview) == keptViews.end())
            subview->removeFromSuperview();
    }
    cachedPages_.clear();
    if (!activeViewControllers_.contains(current)) {
        // Puts the controller behind the current placeholder back in the cache, so the same page
        // becomes the real one without asking the data source again. This entry lasts only if no
        // page is kept; otherwise the cache is replaced by kept below.
        if (auto it = activePlaceholderViewControllers_.find(current);
            it != activePlaceholderViewControllers_.end())
            cachedPages_[current] = it->second;
    }
    for (const auto& [index, page] : activeViewControllers_) {
        if (!kept.contains(index)) detach(page);
    }
    activeViewControllers_.clear();
    if (!kept.empty()) {
        cachedPages_ = kept;
        activeViewControllers_ = kept;
    }
    // The current page is loaded before its neighbours. The appearance call here covers only a
    // page added just now; one that was already loaded gets none at this point.
    if (current < numberOfPages_ && !activeViewControllers_.contains(current)) {
        addViewOfPageAtIndexAsSubview(current);
        if (!appearedPages_.contains(current)) appear(current);
    }
    for (uint64_t index = first; inRange(index) && index <= last; ++index) {
        if (index != current && !activeViewControllers_.contains(index))
            addViewOfPageAtIndexAsSubview(index);
    }
    // Cleared last, because dequeuing during the loads above still has to treat the pages behind
    // placeholders as in use.
    activePlaceholderViewControllers_.clear();
    placeholderViews_.clear();
}

// Drops the records only, which lets the page be reused; the placeholder view stays in the content
// view until the next load sweeps it out.
void KVBPageViewController::forgetPlaceholderAtIndex(uint64_t index) {
    activePlaceholderViewControllers_.erase(index);
    placeholderViews_.erase(index);
    cachedPages_.erase(index);
}

// Index c is the page at the leading edge, so c and c + 1 are the two that can be in sight. Moving
// forward, c + 1 comes in and c - 1 has gone; moving backward, c comes in and c + 2 has gone. An
// incoming page that is loaded is told it appears, otherwise its placeholder is shown.
void KVBPageViewController::layoutPagesForScrollView() {
    if (!scrollView_ || numberOfPages_ == 0) return;
    const platform::Point velocity = scrollView_->pan().velocityInView(scrollView_.get());
    // A finger moving left or up has negative velocity and brings higher indexes into sight. Zero
    // velocity takes the backward branch.
    const bool forward =
        (scrollDirection_ == ScrollDirection::Horizontal ? velocity.x : velocity.y) < 0;
    const uint64_t c = currentIndex();
    const double length = extent();
    const double start = static_cast<double>(c + 1) * length;
    if (forward) {
        if (c + 1 >= numberOfPages_) return;
        // Stops while page c + 1 is still out of sight. With length 320 and a bounce to offset
        // -20, c is 0 and the trailing edge is at 300, short of 320.
        if (offset() + length < start) return;
        // The lower bounds on c here and below keep the unsigned subtraction from wrapping.
        if (c >= 1 && activeViewControllers_.contains(c - 1) && appearedPages_.contains(c - 1))
            disappear(c - 1);
        if (c >= 2 && !activeViewControllers_.contains(c - 2)) forgetPlaceholderAtIndex(c - 2);
        if (activeViewControllers_.contains(c + 1)) {
            if (!appearedPages_.contains(c + 1)) appear(c + 1);
        } else {
            addPlaceholderOfPageAtIndexAsSubview(c + 1);
        }
        // The page after the incoming one gets its placeholder early, before a fast scroll reaches
        // it.
        if (c + 2 < numberOfPages_ && !activeViewControllers_.contains(c + 2))
            addPlaceholderOfPageAtIndexAsSubview(c + 2);
        return;
    }
    if (start < offset()) return;
    if (c + 2 < numberOfPages_ && activeViewControllers_.contains(c + 2) &&
        appearedPages_.contains(c + 2))
        disappear(c + 2);
    if (c + 3 < numberOfPages_ && !activeViewControllers_.contains(c + 3))
        forgetPlaceholderAtIndex(c + 3);
    if (activeViewControllers_.contains(c)) {
        if (!appearedPages_.contains(c)) appear(c);
    } else {
        addPlaceholderOfPageAtIndexAsSubview(c);
    }
}

void KVBPageViewController::reloadData() {
    QV_ASSERT_MAIN_THREAD();
    // Asking for the view makes it load if it has not, so scrollView_ and contentView_ exist for
    // the steps below.
    view();
    updatePageNumbers();
    // Visible pages hear that they disappear before the records are dropped; the load at the end
    // then sends the current page a new appearance.
    for (const auto& [index, page] : Pages(appearedPages_)) {
        page->beginAppearanceTransition(false, true);
        page->endAppearanceTransition();
    }
    appearedPages_.clear();
    for (const auto& subview : std::vector(contentView_->subviews()))
        subview->removeFromSuperview();
    // Read before the content size changes and put back afterwards, so the size change cannot
    // shift the position.
    const platform::Point kept = scrollView_->contentOffset();
    const platform::Size size = contentSizeForPages();
    scrollView_->setContentSize(size);
    contentView_->setFrame({platform::Point::zero(), size});
    scrollView_->setContentOffset(kept);
    // The forgotten pages leave the pager as children too; those still in range come back.
    for (const auto& [index, page] : activeViewControllers_)
        detach(page);
    placeholderViews_.clear();
    activePlaceholderViewControllers_.clear();
    cachedPages_.clear();
    activeViewControllers_.clear();
    loadCurrentViewAndNearestViews();
}

void KVBPageViewController::scrollToPageAtIndexAnimatedCompletion(int64_t index, bool animated,
                                                                  Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    // This also covers a view that has not loaded: the page count is 0 until then, so scrollView_
    // is not touched.
    if (index < 0 || static_cast<uint64_t>(index) >= numberOfPages_ ||
        static_cast<uint64_t>(index) == currentIndex())
        return;
    updateContentSizeIfNeeded();
    const double target = static_cast<double>(index) * extent();
    const platform::Point offset = scrollDirection_ == ScrollDirection::Horizontal
                                       ? platform::Point{target, 0}
                                       : platform::Point{0, target};
    // Stored before the scroll starts. A new animated scroll replaces a completion still waiting,
    // which then does not run.
    if (animated) scrollAnimationCompletionBlock_ = std::move(completion);
    scrollView_->setContentOffsetAnimated(offset, animated);
    if (animated) return;
    // Without animation the work of the end callback is done here, and the completion finds the
    // pages already loaded.
    loadCurrentViewAndNearestViews();
    if (completion) completion(*this);
}

// A pool keeps every page made for its identifier, in use or not, and the first one in neither
// active map is taken. Pages behind placeholders count as in use, because their placeholder may be
// on screen.
std::shared_ptr<platform::ViewController>
KVBPageViewController::dequeueReusablePageWithReuseIdentifierIfNil(const std::string& identifier,
                                                                   const PageFactory& factory) {
    auto& pool = reusableViewControllers_[identifier];
    std::shared_ptr<platform::ViewController> page;
    for (const auto& candidate : pool) {
        if (!holds(activeViewControllers_, candidate) &&
            !holds(activePlaceholderViewControllers_, candidate)) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        page = factory();
        QV_ASSERT(page != nullptr, "A page factory makes a page");
        pool.push_back(page);
    }
    asPage(page).prepareForReuse();
    return page;
}

// Automatic forwarding is off, so the pager passes its own appearance on to the nearest page. The
// transition begun here is closed in viewDidAppear, and the disappearing pair works the same way.
void KVBPageViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto page = currentState()->viewController) page->beginAppearanceTransition(true, animated);
}

void KVBPageViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (auto page = currentState()->viewController) page->endAppearanceTransition();
}

void KVBPageViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (auto page = currentState()->viewController)
        page->beginAppearanceTransition(false, animated);
}

void KVBPageViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (auto page = currentState()->viewController) page->endAppearanceTransition();
}

void KVBPageViewController::scrollViewDidScroll(platform::ScrollView& scrollView) {
    layoutPagesForScrollView();
    KVBScrollDelegateForwarding::scrollViewDidScroll(scrollView);
    // Called for its side effect: it refreshes the shared state object for those who hold it.
    currentState();
}

void KVBPageViewController::scrollViewDidEndDraggingWillDecelerate(platform::ScrollView& scrollView,
                                                                   bool decelerate) {
    // If the scroll view will coast on, only placeholders are updated; real pages load once it has
    // stopped.
    if (decelerate)
        layoutPagesForScrollView();
    else
        loadCurrentViewAndNearestViews();
    KVBScrollDelegateForwarding::scrollViewDidEndDraggingWillDecelerate(scrollView, decelerate);
}

void KVBPageViewController::scrollViewDidEndDecelerating(platform::ScrollView& scrollView) {
    // A finger already down again means a new drag has begun, so loading waits for that drag to
    // end and the callback is not forwarded.
    if (scrollView.isTracking()) return;
    loadCurrentViewAndNearestViews();
    KVBScrollDelegateForwarding::scrollViewDidEndDecelerating(scrollView);
}

// The stored completion is emptied before it is called, so it can start another animated scroll
// with its own completion. It runs before the pages at the new offset are loaded, unlike in the
// scroll without animation.
void KVBPageViewController::scrollViewDidEndScrollingAnimation(platform::ScrollView& scrollView) {
    // A completion belongs to the scroll that was asked with it.
    if (auto completion = std::exchange(scrollAnimationCompletionBlock_, nullptr))
        completion(*this);
    loadCurrentViewAndNearestViews();
    KVBScrollDelegateForwarding::scrollViewDidEndScrollingAnimation(scrollView);
}
