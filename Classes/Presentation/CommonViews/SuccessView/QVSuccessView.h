#pragma once

#include "Platform/UI/View.h"

#include <functional>
#include <memory>

namespace platform {
class ShapeLayer;
}

// The check mark that confirms an action: a white cover, a circle and a tick in the tint colour.
// It stays over the view it was shown on until its owner removes it. Main thread only.
class QVSuccessView final : public platform::View {
public:
    static constexpr double kCheckMarkDuration = 0.5;
    static constexpr double kCircleSide = 48;

    QVSuccessView();

    const std::shared_ptr<platform::View>& overlayView() const { return overlayView_; }
    const std::shared_ptr<platform::ShapeLayer>& circleLayer() const { return circleLayer_; }
    const std::shared_ptr<platform::ShapeLayer>& checkMarkLayer() const { return checkMarkLayer_; }

    // The circle and the tick take the tint colour.
    void tintColorDidChange() override;
    // Covers `view`, plays the animation and runs the completion when the tick is drawn, finished
    // or interrupted.
    void showAnimatedFromViewWithCompletion(const std::shared_ptr<platform::View>& view,
                                            std::function<void()> completion);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> overlayView_;
    std::shared_ptr<platform::ShapeLayer> circleLayer_;
    std::shared_ptr<platform::ShapeLayer> checkMarkLayer_;
};
