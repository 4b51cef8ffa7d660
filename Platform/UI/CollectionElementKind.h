#pragma once

#include <string>

namespace platform {

// The kinds of supplementary views a flow layout places around a section.
inline const std::string CollectionElementKindSectionHeader = "CollectionElementKindSectionHeader";
inline const std::string CollectionElementKindSectionFooter = "CollectionElementKindSectionFooter";

} // namespace platform
