#pragma once

#include "Classes/Presentation/Protocols/QVScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class ScrollView;
}

class QVTwoPageViewDelegate;

// Two full-size pages stacked in a paging scroll view: a vertical swipe past the end of the top
// page moves to the bottom page and back. The delegate hears a page coming into view at the first
// movement toward it and the view coming to rest on it. Main thread only. Create with create().
class QVTwoPageView final : public platform::View,
                            public QVScrollView,
                            public platform::ScrollViewDelegate {
public:
    static constexpr uint64_t kTopPage = 0;
    static constexpr uint64_t kBottomPage = 1;

    static std::shared_ptr<QVTwoPageView> create(const platform::Rect& frame = {});

    std::weak_ptr<QVTwoPageViewDelegate> delegate;

    std::shared_ptr<platform::View> topView() const { return topView_.lock(); }
    void setTopView(const std::shared_ptr<platform::View>& view);
    std::shared_ptr<platform::View> bottomView() const { return bottomView_.lock(); }
    void setBottomView(const std::shared_ptr<platform::View>& view);
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    // The page the view last came to rest on.
    uint64_t currentPage() const { return currentPage_; }
    // The page coming into view while the content moves.
    uint64_t targetPage() const { return targetPage_; }

    void showTopViewAnimated(bool animated);
    void showBottomViewAnimated(bool animated);

    // Only the top page takes a top inset; both pages take the bottom one.
    void setContentInsetTop(double contentInsetTop) override;
    void setContentInsetBottom(double contentInsetBottom) override;

    void layoutSubviews() override;

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDraggingWillDecelerate(platform::ScrollView& scrollView,
                                                bool decelerate) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

private:
    void setPage(std::weak_ptr<platform::View>& slot, const std::shared_ptr<platform::View>& view);
    void setCurrentPage(uint64_t page);
    void setTargetPage(uint64_t page);
    void settle(platform::ScrollView& scrollView);
    static std::optional<uint64_t> pageNumber(double value);

    std::shared_ptr<platform::ScrollView> scrollView_;
    std::weak_ptr<platform::View> topView_;
    std::weak_ptr<platform::View> bottomView_;
    uint64_t currentPage_ = kTopPage;
    uint64_t targetPage_ = kTopPage;
};
