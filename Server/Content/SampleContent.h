#pragma once

#include "Server/Content/ContentCatalogue.h"

#include <cstddef>
#include <string>

namespace server {

// Generates the sample world's content from a fixed seed: news, events, jobs, search-and-hire
// announcements, firms, rankings and syndicates (about 250 items; the people come from the
// directory), and the home feed's sequence of blocks over them. Pictures point at the server's
// own generated images under `origin`.
class SampleContent {
public:
    // Where the news items' articles are served: the path, the unique id and "/".
    static constexpr const char* kArticlesPath = "/articles/";

    // Rounds of blocks the home feed runs to by default: about six pages.
    static constexpr size_t kFeedRounds = 12;

    // Dated from the world's time: news of the last days, events to come (SampleWorldTime). A
    // feed of more rounds takes the items again from where the default one leaves off.
    static ContentCatalogue build(const std::string& origin, int64_t worldTime,
                                  size_t feedRounds = kFeedRounds);
    // "Mar 5 2025, 06:30 PM" in UTC: the event line of a feed reference.
    static std::string eventLine(int64_t microseconds);
};

} // namespace server
