#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>

namespace platform {
class ShapeLayer;
class Timer;
} // namespace platform

// A ring whose arc grows clockwise from 12 o'clock with the progress (0 to 1) over a full
// background ring, and that can move to a new value in 17 steps of 1/60 s. Drawing is kept in two
// shape layers, redrawn whenever a value changes. Main thread only.
class KVBProgressView : public platform::View {
public:
    // Held in single precision, as the platform's constants are: 17 steps fit in the change.
    static constexpr double kTimerUpdateTimeInterval = static_cast<double>(1.0f / 60.0f);
    static constexpr double kProgressAnimationDuration = static_cast<double>(0.3f);
    static constexpr int64_t kUpdateSteps =
        static_cast<int64_t>(kProgressAnimationDuration / kTimerUpdateTimeInterval);

    KVBProgressView();
    explicit KVBProgressView(const platform::Rect& frame);
    ~KVBProgressView() override;

    double progress() const { return progress_; }
    void setProgress(double progress) { setProgressAnimated(progress, false); }
    // Clamped to 0..1. A timed change under way first finishes at its destination.
    void setProgressAnimated(double progress, bool animated);
    bool isAnimating() const { return isAnimating_; }
    double destinationProgress() const { return destinationProgress_; }
    int64_t updateTimes() const { return updateTimes_; }

    const platform::Color& circleColor() const { return circleColor_; }
    void setCircleColor(const platform::Color& color);
    const platform::Color& fillColor() const { return fillColor_; }
    void setFillColor(const platform::Color& color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double lineWidth);

    // The full ring and the progress arc as last drawn.
    const std::shared_ptr<platform::ShapeLayer>& circleLayer() const { return circleLayer_; }
    const std::shared_ptr<platform::ShapeLayer>& progressLayer() const { return progressLayer_; }

    void setFrame(const platform::Rect& frame) override;
    void setBounds(const platform::Rect& bounds) override;
    std::string describe() const override;

private:
    void draw();
    void startTimer();
    void stopTimer();
    void updateProgressToDestination();

    std::shared_ptr<platform::ShapeLayer> circleLayer_;
    std::shared_ptr<platform::ShapeLayer> progressLayer_;
    std::shared_ptr<platform::Timer> timer_;
    double destinationProgress_ = 0;
    double progressUpdateValue_ = 0;
    int64_t updateTimes_ = 0;
    bool isAnimating_ = false;
    platform::Color circleColor_ = platform::Color::clearColor();
    platform::Color fillColor_ = platform::Color::blackColor();
    double progress_ = 0;
    double lineWidth_ = 1;
};
