#pragma once

#include "Platform/Foundation/ManualClock.h"
#include "Platform/UI/Point.h"
#include "Platform/UI/TouchSynthesizer.h"

#include <memory>

namespace qvbench {

// A finger dragging the real feed 8 points a display frame up the page and back, the same stretch
// on every run. While it lives, timers wait for a clock that does not move, so the frames drawn
// are the benchmark's alone. Main thread only; made once the feed shows.
class FeedDrag {
public:
    // One drag up and back: a count of moves left to the library would drag a different stretch
    // of the feed, with more or fewer rows and pictures met for the first time, from run to run.
    static constexpr int kMovesEachWay = 60;
    static constexpr int kMoves = 2 * kMovesEachWay;

    FeedDrag();
    ~FeedDrag();
    FeedDrag(const FeedDrag&) = delete;
    FeedDrag& operator=(const FeedDrag&) = delete;

    // Puts the finger down on the feed; false when the feed did not take it.
    bool press();
    // Moves the finger a step and runs what the move set going.
    void move();

private:
    std::shared_ptr<platform::ManualClock> clock_;
    platform::TouchSynthesizer finger_;
    platform::Point point_{187, 560};
    int moves_ = 0;
    bool pressed_ = false;
};

} // namespace qvbench
