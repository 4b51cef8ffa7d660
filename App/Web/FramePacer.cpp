#include "App/Web/FramePacer.h"

#include "Platform/Foundation/Clock.h"

#include <chrono>

namespace {

const auto kFrame = std::chrono::duration_cast<QVDate::duration>(
    std::chrono::duration<double>(FramePacer::kFrameInterval));
// Display frames within which one input step follows another while a finger moves.
constexpr int kStepping = 2;

} // namespace

FramePacer::FramePacer(std::function<Drawn()> draw) : draw_(std::move(draw)) {
    platform::RunLoop::main().setActivityObserver([this] { loopRanWork(); });
}

FramePacer::~FramePacer() {
    platform::RunLoop::main().setActivityObserver(nullptr);
    if (pending_) platform::RunLoop::main().cancel(*pending_);
}

void FramePacer::drawNow() {
    // An input drawn at once (a press, a release) ends the steps before it.
    lastInput_.reset();
    if (pending_) platform::RunLoop::main().cancel(*pending_);
    pending_.reset();
    draw();
}

void FramePacer::drawInput() {
    lastInput_ = platform::Clock::current()->now();
    scheduleFrameAfter(lastShown_, 1);
}

void FramePacer::loopRanWork() {
    if (drew_) {
        drew_ = false;
        return;
    }
    // While steps come, what the loop ran (mostly the consequences of the last step's layout) is
    // drawn with the next step, and in a frame of its own only when none comes: alone it mostly
    // showed nothing new.
    const auto now = platform::Clock::current()->now();
    const bool stepping = lastInput_ && now - *lastInput_ < kStepping * kFrame;
    scheduleFrameAfter(lastFrame_, stepping ? kStepping : 1);
}

void FramePacer::scheduleFrameAfter(const std::optional<QVDate>& last, int frames) {
    const auto now = platform::Clock::current()->now();
    const auto due = last && *last + frames * kFrame > now ? *last + frames * kFrame : now;
    if (pending_) {
        if (pendingDue_ <= due) return;
        platform::RunLoop::main().cancel(*pending_);
    }
    pendingDue_ = due;
    pending_ = platform::RunLoop::main().schedule(due, [this] {
        pending_.reset();
        draw();
    });
}

void FramePacer::draw() {
    const auto now = platform::Clock::current()->now();
    lastFrame_ = now;
    const Drawn drawn = draw_();
    if (drawn.changed) lastShown_ = now;
    drew_ = true;
    if (drawn.more) scheduleFrameAfter(lastShown_, 1);
}
