#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class ViewController;
} // namespace platform

// The page nearest to the pager's offset and its index, refreshed whenever the pager's
// currentState is read. The page is empty while there are no pages.
struct KVBPageViewControllerState {
    std::shared_ptr<platform::ViewController> viewController;
    int64_t index = 0;
};
