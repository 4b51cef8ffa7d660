#include "Platform/UI/InteractivePopGestureRecognizer.h"

#include "Platform/UI/InteractivePopGestureRecognizerDelegate.h"

#include <algorithm>

namespace platform {

InteractivePopGestureRecognizer::InteractivePopGestureRecognizer(std::function<bool()> canPop)
    : canPop_(std::move(canPop)) {}

void InteractivePopGestureRecognizer::addTarget(const std::shared_ptr<void>& target,
                                                Action action) {
    targets_.push_back({target, target.get(), std::move(action)});
}

void InteractivePopGestureRecognizer::removeTarget(const std::shared_ptr<void>& target) {
    if (!target) {
        targets_.clear();
        return;
    }
    std::erase_if(targets_, [&](const Target& t) { return t.address == target.get(); });
}

bool InteractivePopGestureRecognizer::simulateEdgeSwipe() {
    if (!enabled_) return false;
    auto self = shared_from_this();
    if (auto delegate = delegate_.lock()) {
        if (!delegate->gestureRecognizerShouldBegin(self)) return false;
    } else if (canPop_ && !canPop_()) {
        return false;
    }
    const auto targets = targets_;
    for (const auto& entry : targets) {
        const bool hasTarget = entry.address != nullptr;
        auto target = entry.target.lock();
        if (hasTarget && !target) continue;
        entry.action(self);
    }
    return true;
}

} // namespace platform
