#pragma once

#include <cstdint>

namespace platform {
class ScrollView;
}

// Which way the finger moves along one axis, from the velocity of the scroll view's pan measured
// in its superview: 0 right (or down), 1 left (or up) or not moving along that axis. Read at the
// start of a drag.
namespace ScrollDirection {

uint64_t horizontalScrollDirection(const platform::ScrollView& scrollView);
uint64_t verticalScrollDirection(const platform::ScrollView& scrollView);

} // namespace ScrollDirection
