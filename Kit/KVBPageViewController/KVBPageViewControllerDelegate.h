#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class View;
class ViewController;
} // namespace platform

class KVBPageViewController;

// Fills a page once its real view is placed for an index, and (optionally) its placeholder view.
class KVBPageViewControllerDelegate {
public:
    virtual ~KVBPageViewControllerDelegate() = default;

    virtual void
    pageViewControllerConfigurePageAtIndex(KVBPageViewController& pager,
                                           const std::shared_ptr<platform::ViewController>& page,
                                           uint64_t index) = 0;
    virtual void pageViewControllerConfigurePlaceholderViewForPageAtIndex(
        [[maybe_unused]] KVBPageViewController& pager,
        [[maybe_unused]] const std::shared_ptr<platform::View>& placeholderView,
        [[maybe_unused]] const std::shared_ptr<platform::ViewController>& page,
        [[maybe_unused]] uint64_t index) {}
};
