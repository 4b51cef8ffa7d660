#pragma once

#include "Platform/UI/EdgeInsets.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace platform {
class Responder;
class View;
} // namespace platform

// The edge insets of each view, kept beside the view rather than in it. An entry remembers its
// view weakly, so an entry left by a dead view is never read for a new view at the same address,
// and entries of dead views are swept out whenever the table has doubled. Main thread only.
class ViewEdgeInsetsTable {
public:
    static ViewEdgeInsetsTable& shared();

    // Zero for a view that never had insets.
    platform::EdgeInsets insetsOf(const platform::View& view);
    // The view must be owned by a shared pointer (not inside its constructor).
    void setInsets(const platform::View& view, const platform::EdgeInsets& insets);

private:
    struct Entry {
        std::weak_ptr<const platform::Responder> owner;
        platform::EdgeInsets insets;
    };

    static bool isOwnedBy(const Entry& entry, const platform::View& view);
    void sweep();

    static constexpr size_t kMinimumSweep = 64;
    std::unordered_map<const platform::View*, Entry> entries_;
    size_t sweepAt_ = kMinimumSweep;
};
