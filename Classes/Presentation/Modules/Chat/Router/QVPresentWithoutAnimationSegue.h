#pragma once

namespace platform {
class StoryboardSegue;
}

// The perform step of a custom segue: the source presents the destination modally at once, with
// no transition and no completion.
class QVPresentWithoutAnimationSegue {
public:
    static void perform(const platform::StoryboardSegue& segue);
};
