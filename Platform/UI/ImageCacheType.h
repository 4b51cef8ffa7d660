#pragma once

#include <cstdint>

namespace platform {

// Where a loaded picture came from, with the image library's values.
enum class ImageCacheType : int64_t { None = 0, Disk = 1, Memory = 2 };

} // namespace platform
