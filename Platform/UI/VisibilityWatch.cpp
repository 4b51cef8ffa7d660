/*
 * Keeps each watched view with the answer last told to its handler, and calls the handler when
 * that answer changes. viewsChanged leads to scheduleCheck, which folds the changes of one turn
 * into a single check on the main queue; check compares isShown with the stored answer. Views are
 * held weakly, and an entry is dropped once its view is gone.
 */
#include "Platform/UI/VisibilityWatch.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"

#include <algorithm>

namespace platform {

VisibilityWatch& VisibilityWatch::shared() {
    static VisibilityWatch* watch = new VisibilityWatch();
    return *watch;
}

bool VisibilityWatch::isShown(const View& view) {
    const auto window = view.window();
    if (!window || window->isHidden()) return false;
    if (view.isHidden() || view.alpha() <= 0) return false;
    // Kept in the window's coordinates, so each clipping view around it can cut the same
    // rectangle: a view from y 500 to 600 in a clipper that ends at 480 leaves nothing.
    Rect shown = view.convertRectToView(view.bounds(), nullptr).intersection(window->bounds());
    for (auto around = view.superview(); around; around = around->superview()) {
        if (around->isHidden() || around->alpha() <= 0) return false;
        if (around->clipsToBounds())
            shown = shown.intersection(around->convertRectToView(around->bounds(), nullptr));
    }
    return !shown.isEmpty();
}

void VisibilityWatch::watch(const std::shared_ptr<View>& view, Handler handler) {
    QV_ASSERT_MAIN_THREAD();
    // A view has at most one entry, which check relies on when it looks a handler up by pointer.
    unwatch(view.get());
    const bool shown = isShown(*view);
    watched_.push_back({view.get(), view, handler, shown});
    handler(shown);
}

void VisibilityWatch::unwatch(const View* view) {
    std::erase_if(watched_, [view](const Watched& entry) { return entry.view == view; });
}

bool VisibilityWatch::isWatching(const View* view) const {
    return std::any_of(watched_.begin(), watched_.end(),
                       [view](const Watched& entry) { return entry.view == view; });
}

void VisibilityWatch::scheduleCheck() {
    QV_ASSERT_MAIN_THREAD();
    if (checkScheduled_) return;
    checkScheduled_ = true;
    DispatchQueue::main()->async([this] {
        // Cleared before check, so that a change made by a handler gets a turn of its own.
        checkScheduled_ = false;
        check();
    });
}

void VisibilityWatch::check() {
    std::erase_if(watched_, [](const Watched& entry) { return entry.weak.expired(); });
    // A handler may watch or unwatch views: the changes are found first, then told.
    std::vector<std::pair<std::shared_ptr<View>, bool>> changed;
    for (auto& entry : watched_) {
        auto view = entry.weak.lock();
        const bool shown = isShown(*view);
        if (shown == entry.shown) continue;
        entry.shown = shown;
        changed.emplace_back(std::move(view), shown);
    }
    for (const auto& [view, shown] : changed) {
        const auto found = std::find_if(watched_.begin(), watched_.end(),
                                        [&](const Watched& e) { return e.view == view.get(); });
        if (found == watched_.end()) continue;
        // Copied, since the handler may change watched_ and so destroy the entry it came from.
        const auto handler = found->handler;
        handler(shown);
    }
}

} // namespace platform
