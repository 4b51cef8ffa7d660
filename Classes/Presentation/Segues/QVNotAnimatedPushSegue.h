#pragma once

namespace platform {
class StoryboardSegue;
}

// The perform block of segues that must not animate: pushes the destination onto the source's
// navigation controller without animation.
class QVNotAnimatedPushSegue {
public:
    static void perform(const platform::StoryboardSegue& segue);
};
