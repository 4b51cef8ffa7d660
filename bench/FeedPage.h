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

inline constexpr int kOutsideFeedPageBlocks = 30;

// A page as another server would write it, about as large: keys in that server's order rather
// than sorted, fields the client does not know (nested ones among them), texts in many scripts
// sent as \u escapes, and long texts.
const std::string& outsideFeedPage();

} // namespace qvbench
