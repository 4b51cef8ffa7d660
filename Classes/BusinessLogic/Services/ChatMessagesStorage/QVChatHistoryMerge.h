#pragma once

#include "Platform/Foundation/QVDate.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QVBaseObject;

// Where the newest history page goes in the cached conversation on show. Works on the entries'
// identities and dates alone, taken on the main queue, so it may run on any queue while the live
// objects stay with their owner.
class QVChatHistoryMerge {
public:
    struct Entry {
        // The cache identity; none never matches.
        std::optional<std::string> identity;
        std::optional<QVDate> date;
    };
    struct Position {
        bool fromPage = false;
        size_t index = 0;
    };
    struct Result {
        // The merged conversation, as positions in the cached list or the page.
        std::vector<Position> order;
        // (cached index, page index) of the entries both hold.
        std::vector<std::pair<size_t, size_t>> matched;
        bool changed = false;
    };

    static Entry entryOf(const std::shared_ptr<QVBaseObject>& object);
    static std::vector<Entry> entriesOf(const std::vector<std::shared_ptr<QVBaseObject>>& objects);

    // From the first cached entry that is the page's first, the walk keeps the cached entries and
    // puts each page entry before the first cached one not older than it; the rest of the page
    // follows. A page that shares nothing goes after an older cached conversation, otherwise
    // before it. A page entry the cached conversation already holds elsewhere is not added again.
    static Result mergePageIntoCached(const std::vector<Entry>& cached,
                                      const std::vector<Entry>& page);
};
