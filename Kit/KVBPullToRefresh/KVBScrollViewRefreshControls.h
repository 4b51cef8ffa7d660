#pragma once

#include "Kit/KVBPullToRefresh/KVBRefreshControlDelegate.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/Point.h"
#include "Platform/UI/Size.h"

#include <memory>

namespace platform {
class ScrollView;
} // namespace platform

// The refresh controls of one scroll view and what the category keeps for it: a pull-to-refresh
// control or a top (reverse) infinite-scroll control, and a bottom infinite-scroll control; the
// insets without the controls' heights; whether those heights are in the insets. It follows the
// scroll view's offset, size, inset and pan, starts the controls and is their delegate, which
// stops them. One exists per scroll view, from the first use of the category on it until the
// scroll view goes. Main thread only.
class KVBScrollViewRefreshControls
    : public KVBRefreshControlDelegate,
      public std::enable_shared_from_this<KVBScrollViewRefreshControls> {
public:
    enum class PullToRefreshStyle { UnderContent = 0, MovesWithContent = 1 };

    // The scroll view's, made on first use.
    static std::shared_ptr<KVBScrollViewRefreshControls> of(platform::ScrollView& scrollView);
    // For make_shared only.
    explicit KVBScrollViewRefreshControls(const std::shared_ptr<platform::ScrollView>& scrollView);

    const std::shared_ptr<KVBRefreshControlProtocol>& pullToRefreshControl() const {
        return pullToRefreshControl_;
    }
    const std::shared_ptr<KVBRefreshControlProtocol>& infiniteScrollingRefreshControl() const {
        return infiniteScrollingRefreshControl_;
    }
    const std::shared_ptr<KVBRefreshControlProtocol>&
    reverseInfiniteScrollingRefreshControl() const {
        return reverseInfiniteScrollingRefreshControl_;
    }
    double initialTopInsets = 0;
    double initialBottomInsets = 0;
    PullToRefreshStyle pullToRefreshStyle = PullToRefreshStyle::UnderContent;

    // Each replaces a top control of the other kind.
    void
    addPullToRefreshWithRefreshControl(const std::shared_ptr<KVBRefreshControlProtocol>& control,
                                       KVBRefreshControlProtocol::ActionHandler actionHandler);
    void addInfiniteScrollingWithRefreshControl(
        const std::shared_ptr<KVBRefreshControlProtocol>& control,
        KVBRefreshControlProtocol::ActionHandler actionHandler);
    void addReverseInfiniteScrollingWithRefreshControl(
        const std::shared_ptr<KVBRefreshControlProtocol>& control,
        KVBRefreshControlProtocol::ActionHandler actionHandler);

    void triggerPullToRefresh();
    void startPullToRefreshControlLoading();
    void startInifiniteControlLoading();
    void startReverseInfiniteControlLoading();
    void stopInfiniteControlLoading();
    void stopReverseInfiniteControlLoading();

    void refreshControlDidStopAnimatingAnimated(KVBRefreshControlProtocol& control,
                                                bool animated) override;

private:
    void addRefreshControl(const std::shared_ptr<KVBRefreshControlProtocol>& control,
                           KVBRefreshControlProtocol::ActionHandler actionHandler);
    void removeTopControls();
    void observe(platform::ScrollView& scrollView);
    void scrollViewDidScroll(platform::Point offset);
    void panStateDidChange(platform::ScrollView& scrollView);
    void contentInsetDidChange(platform::ScrollView& scrollView);
    void updateRefreshControlPositionWithOffset(double progress);
    void updateInfiniteControlPositionWithOffset();
    void updateReverseInfiniteControlPositionWithOffset();
    void installTopInset();
    void removeTopInset();
    void installBottomInset();
    void removeBottomInset();
    // Sets the inset; the scroll that an inset change may cause (the offset moving back into the
    // new range) is not handled as the member's, so a control is not started twice.
    void setContentInset(platform::ScrollView& scrollView, const platform::EdgeInsets& inset);
    void stopPullToRefreshControl(KVBRefreshControlProtocol& control, bool animated);
    void stopReverseInfiniteControl(KVBRefreshControlProtocol& control, bool animated);
    void stopInfiniteControl(KVBRefreshControlProtocol& control, bool animated);

    std::weak_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<KVBRefreshControlProtocol> pullToRefreshControl_;
    std::shared_ptr<KVBRefreshControlProtocol> infiniteScrollingRefreshControl_;
    std::shared_ptr<KVBRefreshControlProtocol> reverseInfiniteScrollingRefreshControl_;
    bool observing_ = false;
    bool refreshControlShouldStop_ = false;
    platform::Size lastContentSize_;
    bool infiniteScrollControlHeightInstalled_ = false;
    bool reverseInfiniteScrollControlHeightInstalled_ = false;
    bool settingInset_ = false;
};
