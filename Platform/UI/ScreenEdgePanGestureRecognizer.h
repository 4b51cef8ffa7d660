#pragma once

#include "Platform/UI/PanGestureRecognizer.h"

namespace platform {

// A pan from the left edge of the screen: it fails for a touch that comes down more than
// kEdgeWidth points from that edge, and for a movement that is not mainly to the right.
class ScreenEdgePanGestureRecognizer : public PanGestureRecognizer {
public:
    static constexpr double kEdgeWidth = 20;

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
};

} // namespace platform
