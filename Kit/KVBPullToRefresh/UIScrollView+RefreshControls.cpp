/*
 * Offers the loading controls as free functions on a scroll view. Each call looks up that view's
 * KVBScrollViewRefreshControls and forwards to it, so no state is kept here. The short add
 * functions first make a stock control and hand it back, so that the caller can stop, enable or
 * disable it later.
 */
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"

#include "Kit/KVBPullToRefresh/KVBInfiniteScrollRefreshControl.h"
#include "Kit/KVBPullToRefresh/KVBPullToRefreshRefreshControl.h"
#include "Platform/UI/ScrollView.h"

namespace RefreshControls {

// The look-up makes the state object on first use, so even a query creates one, and it carries the
// main-thread requirement of KVBScrollViewRefreshControls::of.
std::shared_ptr<KVBScrollViewRefreshControls> refreshControls(platform::ScrollView& scrollView) {
    return KVBScrollViewRefreshControls::of(scrollView);
}

std::shared_ptr<KVBRefreshControlProtocol>
addPullToRefreshWithActionHandler(platform::ScrollView& scrollView,
                                  KVBRefreshControlProtocol::ActionHandler actionHandler) {
    auto control = std::make_shared<KVBPullToRefreshRefreshControl>();
    addPullToRefreshWithRefreshControlActionHandler(scrollView, control, std::move(actionHandler));
    return control;
}

// Takes a control made by the caller. It replaces a top control of either kind, while a null one
// is ignored and leaves the present control in place.
void addPullToRefreshWithRefreshControlActionHandler(
    platform::ScrollView& scrollView, const std::shared_ptr<KVBRefreshControlProtocol>& control,
    KVBRefreshControlProtocol::ActionHandler actionHandler) {
    refreshControls(scrollView)
        ->addPullToRefreshWithRefreshControl(control, std::move(actionHandler));
}

// Fills the bottom slot, which is separate from the top one, so a list can have this control
// together with a pull-to-refresh control.
std::shared_ptr<KVBRefreshControlProtocol>
addInfiniteScrollingWithActionHandler(platform::ScrollView& scrollView,
                                      KVBRefreshControlProtocol::ActionHandler actionHandler) {
    auto control = std::make_shared<KVBInfiniteScrollRefreshControl>();
    addInfiniteScrollingWithRefreshControlActionHandler(scrollView, control,
                                                        std::move(actionHandler));
    return control;
}

void addInfiniteScrollingWithRefreshControlActionHandler(
    platform::ScrollView& scrollView, const std::shared_ptr<KVBRefreshControlProtocol>& control,
    KVBRefreshControlProtocol::ActionHandler actionHandler) {
    refreshControls(scrollView)
        ->addInfiniteScrollingWithRefreshControl(control, std::move(actionHandler));
}

std::shared_ptr<KVBRefreshControlProtocol> addReverseInfiniteScrollingWithActionHandler(
    platform::ScrollView& scrollView, KVBRefreshControlProtocol::ActionHandler actionHandler) {
    // The same class as at the bottom; the slot it is put in decides where it sits and what starts
    // it.
    auto control = std::make_shared<KVBInfiniteScrollRefreshControl>();
    refreshControls(scrollView)
        ->addReverseInfiniteScrollingWithRefreshControl(control, std::move(actionHandler));
    return control;
}

// Null when no such control was added. The pointer is returned as a copy and stays valid after the
// control is replaced.
std::shared_ptr<KVBRefreshControlProtocol> pullToRefreshControl(platform::ScrollView& scrollView) {
    return refreshControls(scrollView)->pullToRefreshControl();
}

std::shared_ptr<KVBRefreshControlProtocol>
infiniteScrollingRefreshControl(platform::ScrollView& scrollView) {
    return refreshControls(scrollView)->infiniteScrollingRefreshControl();
}

std::shared_ptr<KVBRefreshControlProtocol>
reverseInfiniteScrollingRefreshControl(platform::ScrollView& scrollView) {
    return refreshControls(scrollView)->reverseInfiniteScrollingRefreshControl();
}

// Does nothing on a scroll view without a pull-to-refresh control.
void triggerPullToRefresh(platform::ScrollView& scrollView) {
    refreshControls(scrollView)->triggerPullToRefresh();
}

// Ends the loading without animation and hides the control; without a bottom control it does
// nothing.
void stopInfiniteControlLoading(platform::ScrollView& scrollView) {
    refreshControls(scrollView)->stopInfiniteControlLoading();
}

void stopReverseInfiniteControlLoading(platform::ScrollView& scrollView) {
    refreshControls(scrollView)->stopReverseInfiniteControlLoading();
}

} // namespace RefreshControls
