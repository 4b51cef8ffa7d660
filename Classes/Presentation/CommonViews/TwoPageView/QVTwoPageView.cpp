/*
 * Stacks two pages in one paging scroll view and turns its scroll callbacks into page events.
 * While the content moves, scrollViewDidScroll updates targetPage_ and announces the page coming
 * into view; when a drag or deceleration ends, settle updates currentPage_ and announces the page
 * reached. currentPage_ also picks the rounding for the next scroll, so the two steps depend on
 * each other. The show methods scroll and set the current page themselves.
 */
#include "Classes/Presentation/CommonViews/TwoPageView/QVTwoPageView.h"

#include "Classes/Presentation/Categories/UIScrollView+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/TwoPageView/QVTwoPageViewDelegate.h"
#include "Platform/UI/ScrollView.h"

#include <cmath>
#include <optional>

namespace {

// A page answers an inset through its own protocol, or, as a plain scroll view, through the
// scroll view's frame category; any other page is left alone.
void twoPageViewSetInset(const std::shared_ptr<platform::View>& page, double inset, bool top) {
    // The page's own protocol is tried first, so a view of both kinds gets the inset only once. A
    // null page fails both casts, which lets callers pass an empty slot.
    if (auto scrolling = std::dynamic_pointer_cast<QVScrollView>(page)) {
        if (top)
            scrolling->setContentInsetTop(inset);
        else
            scrolling->setContentInsetBottom(inset);
    } else if (auto scrollView = std::dynamic_pointer_cast<platform::ScrollView>(page)) {
        if (top)
            Frame::setContentInsetTop(*scrollView, inset);
        else
            Frame::setContentInsetBottom(*scrollView, inset);
    }
}

} // namespace

std::shared_ptr<QVTwoPageView> QVTwoPageView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVTwoPageView>();
    view->setFrame(frame);
    view->scrollView_ = std::make_shared<platform::ScrollView>();
    view->scrollView_->setDelegate(std::static_pointer_cast<QVTwoPageView>(view->sharedView()));
    view->scrollView_->setBackgroundColor(platform::Color::clearColor());
    view->scrollView_->setPagingEnabled(true);
    view->scrollView_->setShowsVerticalScrollIndicator(false);
    view->scrollView_->setScrollsToTop(false);
    view->addSubview(view->scrollView_);
    return view;
}

void QVTwoPageView::setPage(std::weak_ptr<platform::View>& slot,
                            const std::shared_ptr<platform::View>& view) {
    if (auto previous = slot.lock()) previous->removeFromSuperview();
    slot = view;
    if (view) scrollView_->addSubview(view);
    setNeedsLayout();
    // Laying out at once gives the new page its frame before a show method reads its top.
    layoutIfNeeded();
}

void QVTwoPageView::setTopView(const std::shared_ptr<platform::View>& view) {
    setPage(topView_, view);
}

void QVTwoPageView::setBottomView(const std::shared_ptr<platform::View>& view) {
    setPage(bottomView_, view);
}

// The page becomes current at the call, without waiting for an animated scroll to end, and the
// delegate is told even if the page was current already.
void QVTwoPageView::showTopViewAnimated(bool animated) {
    auto top = topView();
    Frame::setContentOffsetYAnimated(*scrollView_, top ? Frame::top(*top) : 0, animated);
    setCurrentPage(kTopPage);
}

void QVTwoPageView::showBottomViewAnimated(bool animated) {
    auto bottom = bottomView();
    Frame::setContentOffsetYAnimated(*scrollView_, bottom ? Frame::top(*bottom) : 0, animated);
    setCurrentPage(kBottomPage);
}

void QVTwoPageView::setContentInsetTop(double contentInsetTop) {
    twoPageViewSetInset(topView(), contentInsetTop, true);
}

void QVTwoPageView::setContentInsetBottom(double contentInsetBottom) {
    twoPageViewSetInset(topView(), contentInsetBottom, false);
    twoPageViewSetInset(bottomView(), contentInsetBottom, false);
}

void QVTwoPageView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    scrollView_->setFrame(b);
    scrollView_->setContentSize({b.size.width, 2 * b.size.height});
    const double width = Frame::width(*scrollView_);
    // With bounds of 320 by 480 the content is 960 high and each page 480, so the bottom page
    // starts at 480, with or without a top page.
    const double pageHeight = Frame::contentSizeHeight(*scrollView_) / 2;
    auto top = topView();
    if (top) top->setFrame({0, 0, width, pageHeight});
    if (auto bottom = bottomView())
        bottom->setFrame({0, top ? Frame::bottom(*top) : pageHeight, width, pageHeight});
}

void QVTwoPageView::setCurrentPage(uint64_t page) {
    currentPage_ = page;
    auto observer = delegate.lock();
    if (!observer) return;
    if (page == kTopPage)
        observer->twoPageViewTopViewDidAppear(*this);
    else if (page == kBottomPage)
        observer->twoPageViewBottomViewDidAppear(*this);
}

void QVTwoPageView::setTargetPage(uint64_t page) {
    targetPage_ = page;
    auto observer = delegate.lock();
    if (!observer) return;
    if (page == kTopPage)
        observer->twoPageViewTopViewWillAppear(*this);
    else if (page == kBottomPage)
        observer->twoPageViewBottomViewWillAppear(*this);
}

// Only a view with a height and an offset within or below the top page name a page; a bounce
// above the top while the bottom page is current names none and changes nothing.
std::optional<uint64_t> QVTwoPageView::pageNumber(double value) {
    if (value < 0) return std::nullopt;
    return static_cast<uint64_t>(value);
}

void QVTwoPageView::scrollViewDidScroll(platform::ScrollView& scrollView) {
    const double height = Frame::height(scrollView);
    if (height <= 0) return;
    // Narrowing to float absorbs tiny division errors: 1.0000000001 becomes 1 and is not rounded
    // up to 2.
    const auto q = static_cast<float>(Frame::contentOffsetY(scrollView) / height);
    // Rounds away from the current page so that the first movement counts. With a height of 480,
    // an offset of 48 from the top page gives 0.1, rounded up to page 1; an offset of 432 from the
    // bottom page gives 0.9, rounded down to page 0. A small bounce above the top page rounds up
    // to minus zero, which still names page 0.
    const auto page = pageNumber(currentPage_ == kTopPage ? std::ceil(q) : std::floor(q));
    if (page && *page != targetPage_) setTargetPage(*page);
}

void QVTwoPageView::settle(platform::ScrollView& scrollView) {
    const double height = Frame::height(scrollView);
    if (height <= 0) return;
    // Counts whole heights passed: with a height of 480, offset 479 is page 0 and 480 is page 1. A
    // swipe that springs back leaves the page unchanged and sends no notice.
    const auto page = pageNumber(std::trunc(Frame::contentOffsetY(scrollView) / height));
    if (page && *page != currentPage_) setCurrentPage(*page);
}

void QVTwoPageView::scrollViewDidEndDraggingWillDecelerate(platform::ScrollView& scrollView,
                                                           bool decelerate) {
    // A drag that goes on decelerating is not at rest yet; scrollViewDidEndDecelerating settles
    // it.
    if (!decelerate) settle(scrollView);
}

void QVTwoPageView::scrollViewDidEndDecelerating(platform::ScrollView& scrollView) {
    settle(scrollView);
}
