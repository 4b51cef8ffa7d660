#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class DisplayLink;
class ShapeLayer;
} // namespace platform

// The application's activity indicator: a 315-degree arc, starting at 12 o'clock, that turns once
// per animationDuration over an optional full background ring. The arc's layer sits on
// mainSubview, which turns on every display frame while the loader can be seen (hidden, off screen
// or in no shown window it asks for no frames and stands still); nothing is redrawn while it turns.
// The display link holds the loader weakly, so dropping the loader ends it. Colours and line width
// are read at the first layout. Main thread only.
class KVBLoaderView : public platform::View {
public:
    KVBLoaderView();
    explicit KVBLoaderView(const platform::Rect& frame);
    ~KVBLoaderView() override;

    double animationDuration = 1.0;
    platform::Color circleColor = platform::Color::clearColor();
    platform::Color fillColor = platform::Color::blackColor();

    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double lineWidth);
    // Radians, in [0, 2 pi) while turning forward.
    double rotation() const { return rotation_; }
    void setRotation(double rotation);
    const std::shared_ptr<platform::View>& mainSubview() const { return mainSubview_; }
    // Made at the first layout.
    const std::shared_ptr<platform::ShapeLayer>& circleLayer() const { return circleLayer_; }
    const std::shared_ptr<platform::ShapeLayer>& backCircleLayer() const {
        return backCircleLayer_;
    }

    void startAnimating();
    // The arc returns to 12 o'clock.
    void stopAnimating();
    // Started and not stopped since, whether or not it shows.
    bool isAnimating() const;
    void onAnimationTimer(platform::DisplayLink& link);

    // Hiding stops the turning; showing does not start it.
    void setHidden(bool hidden) override;
    // 24 x 24 points.
    void sizeToFit() override;
    void layoutSubviews() override;
    std::string describe() const override;

private:
    std::shared_ptr<platform::View> mainSubview_;
    std::shared_ptr<platform::ShapeLayer> circleLayer_;
    std::shared_ptr<platform::ShapeLayer> backCircleLayer_;
    std::shared_ptr<platform::DisplayLink> animationTimer_;
    double rotation_ = 0;
    double lineWidth_ = 1;
    bool animating_ = false;
};
