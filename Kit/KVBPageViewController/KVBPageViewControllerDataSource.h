#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class ViewController;
} // namespace platform

class KVBPageViewController;

// How many pages a pager has, and the page (a view controller adopting KVBPage) for an index,
// usually dequeued from the pager's reuse pool.
class KVBPageViewControllerDataSource {
public:
    virtual ~KVBPageViewControllerDataSource() = default;

    virtual uint64_t pageViewControllerNumberOfPages(KVBPageViewController& pager) = 0;
    virtual std::shared_ptr<platform::ViewController>
    pageViewControllerPageAtIndex(KVBPageViewController& pager, uint64_t index) = 0;
    // How many neighbours on each side stay loaded; not answered (or 0) means 1.
    virtual std::optional<uint64_t> pageViewControllerNumberOfNearestLoadedPageViews(
        [[maybe_unused]] KVBPageViewController& pager) {
        return std::nullopt;
    }
};
