/*
 * Turns a repeating timer into frame callbacks, with the timer running only while the link is
 * added, unpaused and valid. addToRunLoop and setPaused may come in either order, as each looks at
 * the other's flag before it starts the timer. A tick checks the target first, then stamps the
 * time, then calls back.
 */
#include "Platform/Foundation/DisplayLink.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Timer.h"

namespace platform {

std::shared_ptr<DisplayLink> DisplayLink::displayLinkWithTarget(std::weak_ptr<void> target,
                                                                Callback callback) {
    return std::make_shared<DisplayLink>(std::move(target), std::move(callback));
}

DisplayLink::DisplayLink(std::weak_ptr<void> target, Callback callback)
    : target_(std::move(target)), callback_(std::move(callback)) {}

DisplayLink::~DisplayLink() {
    stopTimer();
}

void DisplayLink::addToRunLoop() {
    added_ = true;
    if (valid_ && !paused_) startTimer();
}

void DisplayLink::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        stopTimer();
    } else if (valid_ && added_) {
        startTimer();
    }
}

void DisplayLink::invalidate() {
    // Cleared for good, so a later addToRunLoop or setPaused(false) starts nothing.
    valid_ = false;
    stopTimer();
    target_.reset();
    callback_ = nullptr;
}

void DisplayLink::startTimer() {
    // Adding or unpausing twice keeps the running timer; a second one would double the frames.
    if (timer_) return;
    // The timer holds the link weakly, so the link's owner alone decides how long it lives.
    timer_ = Timer::scheduledTimer(kFrameDuration, true, [weak = weak_from_this()](Timer& timer) {
        if (auto link = weak.lock()) {
            link->tick();
        } else {
            timer.invalidate();
        }
    });
}

void DisplayLink::stopTimer() {
    if (!timer_) return;
    timer_->invalidate();
    timer_.reset();
}

void DisplayLink::tick() {
    if (target_.expired()) {
        invalidate();
        return;
    }
    timestamp_ = Clock::current()->now();
    // A copy: the callback may invalidate the link.
    if (auto callback = callback_) callback(*this);
}

} // namespace platform
