/*
 * Keeps a page index within the pages there are and moves it by one when a tracked touch ends
 * inside the control.
 */
#include "Platform/UI/PageControl.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kDotSize = 7;
constexpr double kDotSpacing = 9;
constexpr double kHeight = 37;

} // namespace

PageControl::PageControl() = default;

PageControl::PageControl(const Rect& frame) : Control(frame) {}

void PageControl::setNumberOfPages(int64_t pages) {
    numberOfPages_ = std::max<int64_t>(0, pages);
    // Clamps the page to the new count: index 4 becomes 2 when 3 pages are left.
    setCurrentPage(currentPage_);
}

void PageControl::setCurrentPage(int64_t page) {
    // With no pages the upper bound is 0, not -1, as clamp needs its bounds in order.
    currentPage_ = std::clamp<int64_t>(page, 0, std::max<int64_t>(0, numberOfPages_ - 1));
}

Size PageControl::sizeForNumberOfPages(int64_t pages) {
    if (pages <= 0) return {0, kHeight};
    // Three pages take 3 * 7 + 2 * 9 = 39 points.
    return {static_cast<double>(pages) * kDotSize + static_cast<double>(pages - 1) * kDotSpacing,
            kHeight};
}

void PageControl::endTracking(Point point) {
    // Read before the base class ends the tracking.
    const bool wasTracking = isTracking();
    Control::endTracking(point);
    if (!wasTracking || !isTouchInside()) return;
    const int64_t before = currentPage_;
    setCurrentPage(point.x < bounds().midX() ? currentPage_ - 1 : currentPage_ + 1);
    // A tap past either end is clamped to the same page and sends nothing.
    if (currentPage_ != before) sendActionsForControlEvents(ControlEvents::ValueChanged);
}

Size PageControl::sizeThatFits(Size) const {
    return sizeForNumberOfPages(numberOfPages_);
}

std::string PageControl::describe() const {
    return View::describe() + " page=" + std::to_string(currentPage_) + "/" +
           std::to_string(numberOfPages_) + stateDescription();
}

} // namespace platform
