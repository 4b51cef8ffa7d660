#pragma once

#include "Kit/KVBPullToRefresh/KVBBaseRefreshControl.h"

#include <memory>

class KVBPullToRefreshView;

// The pull-to-refresh control: its view shows a ring that fills to 0.9 of a turn while the list is
// pulled down, and the spinning loader from the activation distance on and while loading. It
// leaves the loading state only through its delegate, which clears isLoading once the inset is
// removed.
class KVBPullToRefreshRefreshControl : public KVBBaseRefreshControl {
public:
    // Its view starts hidden and is shown again by enabling the control.
    KVBPullToRefreshRefreshControl();

    std::shared_ptr<KVBPullToRefreshView> pullToRefreshView() const;

    void refreshControlShowWithProgress(double progress) override;
    void startLoading() override;
    void endLoading() override;
    void endLoadingNow() override;
    // The view is hidden exactly while the control is disabled.
    void setEnabled(bool enabled) override;
};
