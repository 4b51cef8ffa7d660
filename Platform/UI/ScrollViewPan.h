#pragma once

#include "Platform/UI/Point.h"

namespace platform {

class View;

// The finger of a scroll view's drag, as the scroll view's pan gesture reports it: its state,
// where it is, how far it has moved since the drag began and how fast it moves (points per
// second). Positive values mean the finger moves right or down, so the content scrolls the other
// way. Read it from the scroll view; only the scroll view changes it, except the translation.
class ScrollViewPan {
public:
    enum class State { Possible = 0, Began = 1, Changed = 2, Ended = 3, Cancelled = 4 };

    State state() const { return state_; }
    // The view argument is where a gesture would measure; a scroll view's views share one scale,
    // so translation and velocity are the same in all of them.
    Point translationInView(const View* view) const;
    void setTranslationInView(Point translation, const View* view);
    Point velocityInView(const View* view) const;
    // The finger's position in the given view's coordinates.
    Point locationInView(const View& view) const;

private:
    friend class ScrollView;

    State state_ = State::Possible;
    Point translation_;
    Point velocity_;
    // In the coordinates of the scroll view's window (or topmost superview).
    Point rootLocation_;
};

} // namespace platform
