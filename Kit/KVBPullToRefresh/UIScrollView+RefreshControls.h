#pragma once

#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/KVBScrollViewRefreshControls.h"

#include <memory>

namespace platform {
class ScrollView;
} // namespace platform

// Loading controls on any scroll view (tables and collections included): a pull-to-refresh
// control above the content, started by pulling the list down past its activation distance with
// the finger still moving down; a bottom infinite-scroll control, started when the visible area
// reaches the end of the content; or a top one, started by dragging or flinging past the top.
// While a control loads its height is in the content inset. Screens stop a control with its
// endLoading (or endLoadingNow), and enable or disable the bottom one as further pages exist.
namespace RefreshControls {

std::shared_ptr<KVBRefreshControlProtocol>
addPullToRefreshWithActionHandler(platform::ScrollView& scrollView,
                                  KVBRefreshControlProtocol::ActionHandler actionHandler);
void addPullToRefreshWithRefreshControlActionHandler(
    platform::ScrollView& scrollView, const std::shared_ptr<KVBRefreshControlProtocol>& control,
    KVBRefreshControlProtocol::ActionHandler actionHandler);
std::shared_ptr<KVBRefreshControlProtocol>
addInfiniteScrollingWithActionHandler(platform::ScrollView& scrollView,
                                      KVBRefreshControlProtocol::ActionHandler actionHandler);
void addInfiniteScrollingWithRefreshControlActionHandler(
    platform::ScrollView& scrollView, const std::shared_ptr<KVBRefreshControlProtocol>& control,
    KVBRefreshControlProtocol::ActionHandler actionHandler);
std::shared_ptr<KVBRefreshControlProtocol> addReverseInfiniteScrollingWithActionHandler(
    platform::ScrollView& scrollView, KVBRefreshControlProtocol::ActionHandler actionHandler);

std::shared_ptr<KVBRefreshControlProtocol> pullToRefreshControl(platform::ScrollView& scrollView);
std::shared_ptr<KVBRefreshControlProtocol>
infiniteScrollingRefreshControl(platform::ScrollView& scrollView);
std::shared_ptr<KVBRefreshControlProtocol>
reverseInfiniteScrollingRefreshControl(platform::ScrollView& scrollView);

// Starts a refresh from code: with an empty list the control shows at full height; otherwise it
// is marked loading and its handler runs, without raising the inset.
void triggerPullToRefresh(platform::ScrollView& scrollView);
void stopInfiniteControlLoading(platform::ScrollView& scrollView);
void stopReverseInfiniteControlLoading(platform::ScrollView& scrollView);

// The category's state of the scroll view: insets, style, starting controls.
std::shared_ptr<KVBScrollViewRefreshControls> refreshControls(platform::ScrollView& scrollView);

} // namespace RefreshControls
