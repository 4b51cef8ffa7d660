/*
 * Looks up and stores edge insets by view address, with a weak owner in each entry to tell a
 * living view from a later one at the same address. Reads drop a stale entry they run into, and
 * writes sweep out the rest once the table reaches its threshold.
 */
#include "Classes/Presentation/Categories/ViewEdgeInsetsTable.h"

#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/View.h"

#include <algorithm>

using platform::EdgeInsets;
using platform::View;

ViewEdgeInsetsTable& ViewEdgeInsetsTable::shared() {
    static ViewEdgeInsetsTable table;
    return table;
}

EdgeInsets ViewEdgeInsetsTable::insetsOf(const View& view) {
    QV_ASSERT_MAIN_THREAD();
    const auto found = entries_.find(&view);
    if (found == entries_.end()) return {};
    if (!isOwnedBy(found->second, view)) {
        entries_.erase(found);
        return {};
    }
    return found->second.insets;
}

void ViewEdgeInsetsTable::setInsets(const View& view, const EdgeInsets& insets) {
    QV_ASSERT_MAIN_THREAD();
    auto owner = view.weak_from_this();
    QV_ASSERT(!owner.expired(), "Edge insets are kept only for views owned by a shared pointer");
    entries_[&view] = {std::move(owner), insets};
    if (entries_.size() >= sweepAt_) sweep();
}

// Compares control blocks through owner_before in both directions, as weak pointers have no
// equality of their own. An expired owner fails at once.
bool ViewEdgeInsetsTable::isOwnedBy(const Entry& entry, const View& view) {
    const auto current = view.weak_from_this();
    return !entry.owner.expired() && !entry.owner.owner_before(current) &&
           !current.owner_before(entry.owner);
}

void ViewEdgeInsetsTable::sweep() {
    std::erase_if(entries_, [](const auto& item) { return item.second.owner.expired(); });
    // The next sweep waits for twice the survivors, so its cost spreads over many writes: 100 left
    // gives 200, while 10 left gives the minimum of 64.
    sweepAt_ = std::max(kMinimumSweep, 2 * entries_.size());
}
