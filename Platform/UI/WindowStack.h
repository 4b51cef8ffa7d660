#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Window;

// The application's visible windows, bottom to top: by level, then in the order they were shown.
// Windows are held weakly, as the platform holds them: a window nobody keeps disappears. Also the
// key window, the application-wide "ignore touches" count and the deferred layout pass.
// Main thread only.
class WindowStack {
public:
    static WindowStack& shared();

    std::vector<std::shared_ptr<Window>> windows() const;
    std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }

    // Nested: touches are ignored until every begin has its end.
    void beginIgnoringInteractionEvents();
    void endIgnoringInteractionEvents();
    bool isIgnoringInteractionEvents() const { return ignoringCount_ > 0; }

    // Schedules one layout of every visible window on the next main-queue turn.
    void setNeedsLayoutPass();
    void layoutVisibleWindows();

private:
    friend class Window;
    WindowStack() = default;

    void windowDidShow(const std::shared_ptr<Window>& window);
    void windowDidHide(const Window* window);
    void makeKey(const std::shared_ptr<Window>& window);

    struct Entry {
        uint64_t order;
        std::weak_ptr<Window> window;
    };
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 1;
    std::weak_ptr<Window> keyWindow_;
    // Earlier key windows, most recent last; the key passes back to them when a key window hides.
    std::vector<std::weak_ptr<Window>> keyHistory_;
    int ignoringCount_ = 0;
    bool layoutPassScheduled_ = false;
};

} // namespace platform
