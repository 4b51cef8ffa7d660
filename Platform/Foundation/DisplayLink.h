#pragma once

#include "Platform/Foundation/QVDate.h"

#include <functional>
#include <memory>

namespace platform {

class Timer;

// Calls its target once per display frame (1/60 s on the current clock) on the main run loop.
// The target is held weakly: once it is gone the link invalidates itself. The owner holds the
// link; dropping the last reference also stops it. Main thread only.
class DisplayLink : public std::enable_shared_from_this<DisplayLink> {
public:
    using Callback = std::function<void(DisplayLink&)>;

    static constexpr double kFrameDuration = 1.0 / 60.0;

    // Calls (target.*selector)(link) on every frame while the target lives.
    template <class Target>
    static std::shared_ptr<DisplayLink>
    displayLinkWithTarget(const std::shared_ptr<Target>& target,
                          void (Target::*selector)(DisplayLink&)) {
        return displayLinkWithTarget(
            std::weak_ptr<void>(target),
            [weak = std::weak_ptr<Target>(target), selector](DisplayLink& link) {
                if (auto strong = weak.lock()) ((*strong).*selector)(link);
            });
    }
    // Calls the callback on every frame while `target` lives; the callback must not own the target.
    static std::shared_ptr<DisplayLink> displayLinkWithTarget(std::weak_ptr<void> target,
                                                              Callback callback);

    // For make_shared only: a link that is not owned by a shared_ptr never ticks.
    DisplayLink(std::weak_ptr<void> target, Callback callback);
    ~DisplayLink();
    DisplayLink(const DisplayLink&) = delete;
    DisplayLink& operator=(const DisplayLink&) = delete;

    // Starts the frames (unless paused).
    void addToRunLoop();
    bool isPaused() const { return paused_; }
    void setPaused(bool paused);
    // Stops for good and lets go of the target and callback.
    void invalidate();
    bool isValid() const { return valid_; }

    // The time between frames.
    double duration() const { return kFrameDuration; }
    // Clock time of the frame being delivered (of the last one outside a callback).
    QVDate timestamp() const { return timestamp_; }

private:
    void startTimer();
    void stopTimer();
    void tick();

    std::weak_ptr<void> target_;
    Callback callback_;
    std::shared_ptr<Timer> timer_;
    QVDate timestamp_{};
    bool added_ = false;
    bool paused_ = false;
    bool valid_ = true;
};

} // namespace platform
