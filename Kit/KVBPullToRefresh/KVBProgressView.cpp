/*
 * Keeps a progress value and redraws the ring and its arc whenever the value, a colour, the line
 * width or the size changes. A plain change is drawn at once; an animated one is split into equal
 * steps that a repeating timer applies through updateProgressToDestination until the count runs
 * out. The timer, the step count and isAnimating_ belong together and are reset through stopTimer.
 */
#include "Kit/KVBPullToRefresh/KVBProgressView.h"

#include "Platform/Foundation/Timer.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

#include <algorithm>
#include <numbers>

KVBProgressView::KVBProgressView() : KVBProgressView(platform::Rect::zero()) {}

KVBProgressView::KVBProgressView(const platform::Rect& frame)
    : View(frame), circleLayer_(std::make_shared<platform::ShapeLayer>()),
      progressLayer_(std::make_shared<platform::ShapeLayer>()) {
    setBackgroundColor(platform::Color::clearColor());
    for (const auto& shape : {circleLayer_, progressLayer_}) {
        shape->setFillColor(std::nullopt);
        shape->setLineCap(platform::ShapeLayer::LineCap::Round);
        layer()->addSublayer(shape);
    }
    // The base constructor cannot reach the setFrame override, so the first drawing is made here.
    draw();
}

KVBProgressView::~KVBProgressView() {
    if (timer_) timer_->invalidate();
}

void KVBProgressView::setProgressAnimated(double progress, bool animated) {
    // A new change starts from the old destination, not from the point reached: going from 0 to
    // 0.5 and interrupted at 0.2, it continues from 0.5.
    if (isAnimating_) {
        stopTimer();
        progress_ = destinationProgress_;
        draw();
    }
    progress = std::clamp(progress, 0.0, 1.0);
    if (!animated) {
        progress_ = progress;
        draw();
        return;
    }
    updateTimes_ = kUpdateSteps;
    destinationProgress_ = progress;
    // Negative when the progress falls. From 0 to 0.85 in 17 steps it is 0.05.
    progressUpdateValue_ = (progress - progress_) / static_cast<double>(kUpdateSteps);
    startTimer();
}

void KVBProgressView::startTimer() {
    stopTimer();
    // The timer's block holds the view weakly, so a running animation does not keep it alive. The
    // view must already be owned by a shared_ptr here.
    std::weak_ptr<KVBProgressView> weak = std::static_pointer_cast<KVBProgressView>(sharedView());
    timer_ = platform::Timer::scheduledTimer(kTimerUpdateTimeInterval, true, [weak](auto&) {
        if (auto self = weak.lock()) self->updateProgressToDestination();
    });
    // The first step is taken at once, which leaves 16 for the timer.
    updateProgressToDestination();
    // Read from the timer because the step above may already have stopped it, which would happen
    // if there were only one step.
    isAnimating_ = timer_ != nullptr;
}

void KVBProgressView::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    isAnimating_ = false;
}

void KVBProgressView::updateProgressToDestination() {
    progress_ += progressUpdateValue_;
    if (--updateTimes_ <= 0) {
        stopTimer();
        // Set exactly, since adding the step 17 times can leave a rounding error.
        progress_ = destinationProgress_;
    }
    draw();
}

void KVBProgressView::setCircleColor(const platform::Color& color) {
    circleColor_ = color;
    draw();
}

void KVBProgressView::setFillColor(const platform::Color& color) {
    fillColor_ = color;
    draw();
}

void KVBProgressView::setLineWidth(double lineWidth) {
    lineWidth_ = lineWidth;
    draw();
}

void KVBProgressView::setFrame(const platform::Rect& frame) {
    View::setFrame(frame);
    draw();
}

void KVBProgressView::setBounds(const platform::Rect& bounds) {
    View::setBounds(bounds);
    draw();
}

void KVBProgressView::draw() {
    if (!circleLayer_) return;
    const platform::Rect area = bounds();
    const double width = area.width();
    const double height = area.height();
    const double side = std::min(width, height);
    const double radius = side / 2;
    const double half = lineWidth_ / 2;
    for (const auto& shape : {circleLayer_, progressLayer_}) {
        // The layers take the whole bounds, while the paths are centred in them using the shorter
        // side.
        shape->setFrame({0, 0, width, height});
        shape->setLineWidth(lineWidth_);
    }
    circleLayer_->setStrokeColor(circleColor_);
    circleLayer_->setPath(platform::BezierPath::pathWithOvalInRect(
        {width / 2 - radius + half, height / 2 - radius + half, side - lineWidth_,
         side - lineWidth_}));
    progressLayer_->setStrokeColor(fillColor_);
    // The end angle is measured from 12 o'clock: a progress of 0.25 gives 0 radians, which is 3
    // o'clock.
    progressLayer_->setPath(platform::BezierPath::pathWithArcCenter(
        {width / 2, height / 2}, radius - half, -std::numbers::pi / 2,
        progress_ * 2 * std::numbers::pi - std::numbers::pi / 2, true));
}

std::string KVBProgressView::describe() const {
    return View::describe() + " progress=" + platform::DumpText::number(progress_);
}
