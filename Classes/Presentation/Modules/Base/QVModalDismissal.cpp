/*
 * Waits for a modal screen to leave by asking again on each turn of the main queue.
 */
#include "Classes/Presentation/Modules/Base/QVModalDismissal.h"

#include "Platform/Foundation/DispatchQueue.h"

void whenModalDismissalEnds(
    const std::shared_ptr<platform::ViewController>& presenter,
    std::function<void(const std::shared_ptr<platform::ViewController>&)> block) {
    auto leaving = presenter->presentedViewController();
    if (!leaving || !leaving->isBeingDismissed()) {
        block(presenter);
        return;
    }
    // The queued task holds the presenter weakly, so waiting does not prolong its life.
    platform::DispatchQueue::main()->async(
        [weak = std::weak_ptr(presenter), block = std::move(block)]() mutable {
            if (auto alive = weak.lock()) whenModalDismissalEnds(alive, std::move(block));
        });
}
