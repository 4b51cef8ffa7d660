#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class View;

// Views that act only while they can be seen, as a spinner turns only while it shows. A watched
// view hears whether it shows when it starts being watched and, after any change that can hide or
// reveal it (a view hidden or shown, faded, moved, resized, added or removed), once on the next
// main-queue turn if the answer changed. With nothing watched a change costs a test of an empty
// list. Main thread only.
class VisibilityWatch {
public:
    using Handler = std::function<void(bool shown)>;

    static VisibilityWatch& shared();

    // Whether some of the view can be seen: it is in a shown window, neither it nor a view around
    // it is hidden or fully transparent, and part of it lies inside its window and inside every
    // view around it that clips.
    static bool isShown(const View& view);

    // Calls `handler` at once with whether the view shows, then on each change. The view is held
    // weakly; a view watched again gets the new handler.
    void watch(const std::shared_ptr<View>& view, Handler handler);
    void unwatch(const View* view);
    bool isWatching(const View* view) const;

    // Some view changed in a way that can hide or reveal another.
    void viewsChanged() {
        if (!watched_.empty()) scheduleCheck();
    }

private:
    VisibilityWatch() = default;
    void scheduleCheck();
    void check();

    struct Watched {
        const View* view;
        std::weak_ptr<View> weak;
        Handler handler;
        bool shown;
    };
    std::vector<Watched> watched_;
    bool checkScheduled_ = false;
};

} // namespace platform
