#pragma once

#include <cstdint>

namespace platform {

// Where scrolling puts an item, one vertical and one horizontal choice combined; None on an
// axis scrolls as little as makes the item visible along it.
enum CollectionViewScrollPosition : uint32_t {
    CollectionViewScrollPositionNone = 0,
    CollectionViewScrollPositionTop = 1u << 0,
    CollectionViewScrollPositionCenteredVertically = 1u << 1,
    CollectionViewScrollPositionBottom = 1u << 2,
    CollectionViewScrollPositionLeft = 1u << 3,
    CollectionViewScrollPositionCenteredHorizontally = 1u << 4,
    CollectionViewScrollPositionRight = 1u << 5,
};

} // namespace platform
