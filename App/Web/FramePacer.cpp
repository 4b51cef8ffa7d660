#include "App/Web/FramePacer.h"

#include "Platform/Foundation/Clock.h"

#include <chrono>

namespace {

const auto kFrame = std::chrono::duration_cast<QVDate::duration>(
    std::chrono::duration<double>(FramePacer::kFrameInterval));

} // namespace

FramePacer::FramePacer(std::function<bool()> draw) : draw_(std::move(draw)) {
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

void FramePacer::loopRanWork() {
    if (drew_) {
        drew_ = false;
        return;
    }
    scheduleFrame();
}

void FramePacer::scheduleFrame() {
    if (pending_) return;
    const auto now = platform::Clock::current()->now();
    const auto due = lastFrame_ && *lastFrame_ + kFrame > now ? *lastFrame_ + kFrame : now;
    pending_ = platform::RunLoop::main().schedule(due, [this] {
        pending_.reset();
        draw();
    });
}

void FramePacer::draw() {
    lastFrame_ = platform::Clock::current()->now();
    const bool more = draw_();
    drew_ = true;
    if (more) scheduleFrame();
}
