#pragma once

#include "Kit/KVBPullToRefresh/KVBBaseRefreshControl.h"

#include <memory>

class KVBInfiniteScrollControlView;

// The infinite-scroll control, at the bottom of a list or (reverse) at its top: its view shows only
// the spinning loader while the next page loads. It leaves the loading state itself, right after
// telling its delegate to stop it.
class KVBInfiniteScrollRefreshControl : public KVBBaseRefreshControl {
public:
    KVBInfiniteScrollRefreshControl();

    std::shared_ptr<KVBInfiniteScrollControlView> infiniteScrollView() const;

    // Shows nothing: the control has no pull look.
    void refreshControlShowWithProgress(double progress) override;
    void startLoading() override;
    void endLoading() override;
    void endLoadingNow() override;
};
