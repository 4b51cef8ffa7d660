#pragma once

#include <string>

namespace qvbench {

inline constexpr int kFeedPageBlocks = 50;

// A 50-block home feed page ("stream/summary/") of about 200 KB, every content kind in it, as the
// server sends it.
const std::string& feedPage();

} // namespace qvbench
