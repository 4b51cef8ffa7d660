#pragma once

#include <string>

namespace qvbench {

inline constexpr int kFeedPageBlocks = 50;

// A 50-block home feed page ("stream/summary/") of about 200 KB, every content kind in it, as the
// server sends it.
const std::string& feedPage();

inline constexpr int kOtherFeedPageBlocks = 20;

// A page of another shape, about as large: 20 blocks of 12 items with long texts, few links,
// null and unknown fields the mapping skips, and numbers where the first page has text.
const std::string& otherFeedPage();

} // namespace qvbench
