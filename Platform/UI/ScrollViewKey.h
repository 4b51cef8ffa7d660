#pragma once

namespace platform {

// The values of a scroll view that observers can follow.
enum class ScrollViewKey {
    ContentOffset,
    ContentSize,
    ContentInset,
    // The state of the scroll view's pan (see ScrollViewPan).
    PanState,
};

} // namespace platform
