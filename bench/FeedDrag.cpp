/*
 * Replaces the current platform clock with a manual one and drives a synthesized finger, whose
 * position carries over from press through each move.
 */
#include "bench/FeedDrag.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"

namespace qvbench {

namespace {

constexpr double kStep = 8;
// Long enough for the released list to come to rest.
constexpr double kSettleSeconds = 5;

} // namespace

FeedDrag::FeedDrag()
    : clock_(std::make_shared<platform::ManualClock>(platform::Clock::current()->now())) {
    platform::Clock::setCurrent(clock_);
}

FeedDrag::~FeedDrag() {
    if (pressed_) {
        finger_.touchUp();
        // Time advances while the manual clock is still current, after the finger lifts.
        clock_->advance(kSettleSeconds);
    }
    platform::Clock::setCurrent(nullptr);
}

bool FeedDrag::press() {
    pressed_ = finger_.touchDown(point_);
    return pressed_;
}

void FeedDrag::move() {
    // Moves 0 to 59 take y from 560 to 80; moves 60 to 119 return it.
    const bool up = (moves_++ / kMovesEachWay) % 2 == 0;
    point_.y += up ? -kStep : kStep;
    finger_.touchMove(point_);
    platform::RunLoop::main().runPending();
}

} // namespace qvbench
