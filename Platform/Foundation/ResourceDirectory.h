#pragma once

#include <filesystem>

namespace platform {

// The folder of bundled resources (string tables, images, data): $QUOVANA_RESOURCES when set, else
// the source tree's Resources folder when it exists, else "Resources" beside the executable.
std::filesystem::path resourceDirectory();

} // namespace platform
