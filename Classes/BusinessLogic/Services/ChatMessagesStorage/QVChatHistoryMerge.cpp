/*
 * Computes where the entries of a history page belong among the cached ones, as a list of
 * positions and not of objects. Objects are first reduced to identity and date; the merge then
 * looks for the page's first entry in the cached list and walks both lists from there. The caller
 * turns the positions back into objects, so both lists must keep the order they had when the
 * entries were taken.
 */
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatHistoryMerge.h"

#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"

#include <unordered_set>

namespace {

// Equal dates, or a missing date on either side, count as not older.
bool isOlder(const QVChatHistoryMerge::Entry& a, const QVChatHistoryMerge::Entry& b) {
    return a.date && b.date && *a.date < *b.date;
}

// Two entries without an identity do not match, though their empty optionals would compare equal.
bool sameIdentity(const QVChatHistoryMerge::Entry& a, const QVChatHistoryMerge::Entry& b) {
    return a.identity && a.identity == b.identity;
}

} // namespace

QVChatHistoryMerge::Entry QVChatHistoryMerge::entryOf(const std::shared_ptr<QVBaseObject>& object) {
    Entry entry;
    // A null object still gives an entry, without identity or date, so entry indexes stay in step
    // with object indexes.
    if (!object) return entry;
    if (const auto id = object->cacheUniqueID(); id && !id->empty())
        entry.identity = QVBaseObjectCache::cacheKey(*object);
    if (auto message = std::dynamic_pointer_cast<QVChatMessage>(object)) {
        entry.date = message->date;
    } else if (auto event = std::dynamic_pointer_cast<QVChatEvent>(object)) {
        entry.date = event->date;
    }
    return entry;
}

std::vector<QVChatHistoryMerge::Entry>
QVChatHistoryMerge::entriesOf(const std::vector<std::shared_ptr<QVBaseObject>>& objects) {
    std::vector<Entry> entries;
    entries.reserve(objects.size());
    for (const auto& object : objects)
        entries.push_back(entryOf(object));
    return entries;
}

QVChatHistoryMerge::Result QVChatHistoryMerge::mergePageIntoCached(const std::vector<Entry>& cached,
                                                                   const std::vector<Entry>& page) {
    Result result;
    result.order.reserve(cached.size() + page.size());
    // Starts as the cached order unchanged, which is already the answer for an empty page.
    for (size_t i = 0; i < cached.size(); ++i)
        result.order.push_back({false, i});
    if (page.empty()) return result;
    std::unordered_set<std::string> held;
    for (const auto& entry : cached) {
        if (entry.identity) held.insert(*entry.identity);
    }
    auto append = [&](size_t from) {
        for (size_t j = from; j < page.size(); ++j) {
            if (page[j].identity && held.count(*page[j].identity)) continue;
            result.order.push_back({true, j});
            result.changed = true;
        }
    };

    size_t p = 0;
    while (p < cached.size() && !sameIdentity(cached[p], page.front()))
        ++p;
    if (p == cached.size()) {
        // Nothing is shared, so the first entries decide: cached dates 1, 2 and page 5, 6 give 1,
        // 2, 5, 6, while page 0 goes in front.
        if (!cached.empty() && isOlder(cached.front(), page.front())) {
            append(0);
            return result;
        }
        std::vector<Position> order;
        order.reserve(result.order.size() + page.size());
        for (size_t j = 0; j < page.size(); ++j) {
            if (page[j].identity && held.count(*page[j].identity)) continue;
            order.push_back({true, j});
            result.changed = true;
        }
        order.insert(order.end(), result.order.begin(), result.order.end());
        result.order = std::move(order);
        return result;
    }

    // The walk runs over `order`, whose cached positions keep their indexes into `cached`.
    size_t i = p;
    size_t j = 0;
    // Example with dates as names: cached 1, 2, 4 and page 2, 3, 4 start at cached 2. The 2s
    // match, 3 goes in before 4, the 4s match. The order is 1, 2, 3, 4 with matched pairs (1, 0)
    // and (2, 2).
    while (i < result.order.size() && j < page.size()) {
        const Position here = result.order[i];
        const Entry& c = here.fromPage ? page[here.index] : cached[here.index];
        const Entry& f = page[j];
        if (sameIdentity(c, f)) {
            if (!here.fromPage) result.matched.emplace_back(here.index, j);
            ++j;
        } else if (isOlder(c, f)) {
        } else if (f.identity && held.count(*f.identity)) {
            // Held further on: the walk meets it there.
            ++j;
            // Leaves i alone, so the same cached entry is compared with the next page entry.
            continue;
        } else {
            // The insertion moves the compared entry one place on, and the step of i below returns
            // to it.
            result.order.insert(result.order.begin() + static_cast<std::ptrdiff_t>(i), {true, j});
            ++j;
            result.changed = true;
        }
        ++i;
    }
    append(j);
    return result;
}
