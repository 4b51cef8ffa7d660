#pragma once

#include "Platform/UI/Control.h"

#include <optional>

namespace platform {

// A row of page dots. A tap that ends on the left half goes one page back, on the right half one
// page on, and sends value-changed when the page changed. Setting the page in code sends nothing.
class PageControl : public Control {
public:
    PageControl();
    explicit PageControl(const Rect& frame);

    int64_t numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(int64_t pages);
    int64_t currentPage() const { return currentPage_; }
    // Clamped to the pages there are.
    void setCurrentPage(int64_t page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides) { hidesForSinglePage_ = hides; }
    const std::optional<Color>& pageIndicatorTintColor() const { return pageIndicatorTintColor_; }
    void setPageIndicatorTintColor(std::optional<Color> color) { pageIndicatorTintColor_ = color; }
    const std::optional<Color>& currentPageIndicatorTintColor() const {
        return currentPageIndicatorTintColor_;
    }
    void setCurrentPageIndicatorTintColor(std::optional<Color> color) {
        currentPageIndicatorTintColor_ = color;
    }

    // The dots for that many pages: 7 points each, 9 apart, 37 high.
    static Size sizeForNumberOfPages(int64_t pages);

    void endTracking(Point point) override;
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;

private:
    int64_t numberOfPages_ = 0;
    int64_t currentPage_ = 0;
    bool hidesForSinglePage_ = false;
    std::optional<Color> pageIndicatorTintColor_;
    std::optional<Color> currentPageIndicatorTintColor_;
};

} // namespace platform
