#include "Platform/Foundation/Timer.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Delay.h"

#include <algorithm>

namespace platform {

namespace {
// A repeating timer fires at most every 0.1 ms, however short its interval.
constexpr QVDate::duration kShortestRepeat = std::chrono::microseconds(100);
} // namespace

Timer::Timer(double interval, bool repeats, Block block)
    : interval_(interval), repeats_(repeats), block_(std::move(block)) {}

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, Block block) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(block));
    // A timer of infinite interval stays valid but never fires.
    const auto delay = delayFromSeconds(interval);
    if (!delay) return timer;
    timer->period_ = std::max<QVDate::duration>(*delay, kShortestRepeat);
    timer->nextDue_ = Clock::current()->now() + *delay;
    timer->scheduleNext();
    return timer;
}

void Timer::scheduleNext() {
    token_ = RunLoop::main().schedule(nextDue_, [self = shared_from_this()] {
        if (!self->valid_) return;
        if (self->repeats_) {
            // A repeating timer keeps its cadence from its schedule, not from when it ran, and
            // skips the fires a busy loop missed instead of making them up in a burst.
            const auto step = self->period_;
            self->nextDue_ += step;
            const QVDate now = Clock::current()->now();
            if (self->nextDue_ <= now) self->nextDue_ += ((now - self->nextDue_) / step + 1) * step;
            self->scheduleNext();
        } else {
            self->valid_ = false;
        }
        // A copy: the block may invalidate its own timer.
        if (auto block = self->block_) block(*self);
    });
}

void Timer::invalidate() {
    if (!valid_) return;
    valid_ = false;
    RunLoop::main().cancel(token_);
    block_ = nullptr;
}

void Timer::fire() {
    if (!valid_) return;
    auto keepAlive = shared_from_this();
    if (!repeats_) {
        valid_ = false;
        RunLoop::main().cancel(token_);
    }
    if (auto block = block_) block(*this);
}

} // namespace platform
