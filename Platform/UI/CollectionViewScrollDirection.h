/*
 * Names the two directions in which a collection view's content can scroll.
 */
#pragma once

namespace platform {

enum class CollectionViewScrollDirection { Vertical = 0, Horizontal = 1 };

} // namespace platform
