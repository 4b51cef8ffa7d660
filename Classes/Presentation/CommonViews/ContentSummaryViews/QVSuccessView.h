#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class BezierPath;
class Layer;
class ShapeLayer;
} // namespace platform

// A white veil with a circle and a check mark that draws itself, laid over another view for a
// moment. The owner removes it; the completion runs whenever a check-mark animation stops,
// finished or not.
class QVSuccessView final : public platform::View {
public:
    static constexpr double kMaximumCircleSide = 64;
    static constexpr double kLineWidth = 3;
    static constexpr double kOverlayOpacity = 0.9;

    explicit QVSuccessView(const platform::Rect& frame = {});

    // Owned by the layer tree.
    std::shared_ptr<platform::Layer> overlayLayer() const { return overlayLayer_.lock(); }
    std::shared_ptr<platform::ShapeLayer> checkmarkLayer() const { return checkmarkLayer_.lock(); }
    std::shared_ptr<platform::ShapeLayer> circleLayer() const { return circleLayer_.lock(); }
    std::function<void()> animationCompletion;

    // Also the circle's and the check mark's colour.
    void setTintColor(std::optional<platform::Color> color);

    static platform::BezierPath circleLayerPathForRect(const platform::Rect& rect);
    static platform::BezierPath checkmarkLayerPathForRect(const platform::Rect& rect);

    void showAnimatedFromView(const std::shared_ptr<platform::View>& view,
                              std::function<void()> completion);
    void animationDidStop(bool finished);

    void layoutSubviews() override;

private:
    std::weak_ptr<platform::Layer> overlayLayer_;
    std::weak_ptr<platform::ShapeLayer> checkmarkLayer_;
    std::weak_ptr<platform::ShapeLayer> circleLayer_;
};
