#include "App/Web/FramePacer.h"

#include "Platform/Foundation/Clock.h"

#include <chrono>

namespace {

const auto kFrame = std::chrono::duration_cast<QVDate::duration>(
    std::chrono::duration<double>(FramePacer::kFrameInterval));

} // namespace

FramePacer::FramePacer(std::function<Drawn()> draw) : draw_(std::move(draw)) {
    platform::RunLoop::main().setActivityObserver([this] { loopRanWork(); });
}

FramePacer::~FramePacer() {
    platform::RunLoop::main().setActivityObserver(nullptr);
    if (pending_) platform::RunLoop::main().cancel(*pending_);
}

void FramePacer::drawNow() {
    if (pending_) platform::RunLoop::main().cancel(*pending_);
    pending_.reset();
    draw();
}

void FramePacer::drawInput() {
    scheduleFrameAfter(lastShown_);
}

void FramePacer::loopRanWork() {
    if (drew_) {
        drew_ = false;
        return;
    }
    // Work that changed nothing draws again no sooner than a display frame on, whatever it was.
    scheduleFrameAfter(lastFrame_);
}

void FramePacer::scheduleFrameAfter(const std::optional<QVDate>& last) {
    const auto now = platform::Clock::current()->now();
    const auto due = last && *last + kFrame > now ? *last + kFrame : now;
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
    if (drawn.more) scheduleFrameAfter(lastShown_);
}
