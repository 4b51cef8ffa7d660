#pragma once

#include <memory>

namespace platform {
class View;
} // namespace platform

// What a page of KVBPageViewController adopts besides being a view controller: a light view that
// stands in its place while it is not loaded (it may be its own view), and a reset each time the
// pager hands it out of its reuse pool.
class KVBPage {
public:
    virtual ~KVBPage() = default;

    virtual void prepareForReuse() = 0;
    virtual std::shared_ptr<platform::View> placeholderView() = 0;
    virtual void setPlaceholderView(std::shared_ptr<platform::View> placeholderView) = 0;
};
