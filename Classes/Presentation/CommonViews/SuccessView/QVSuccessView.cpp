/*
 * Shows a circle and a tick over another view and reports when the tick has been drawn. The
 * shapes' paths are built in layoutSubviews from the current bounds, while showing only animates
 * the overlay's alpha and how much of the tick is stroked; the circle is there from the start.
 */
#include "Classes/Presentation/CommonViews/SuccessView/QVSuccessView.h"

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ShapeLayer.h"

#include <numbers>

QVSuccessView::QVSuccessView()
    : overlayView_(std::make_shared<platform::View>()),
      circleLayer_(std::make_shared<platform::ShapeLayer>()),
      checkMarkLayer_(std::make_shared<platform::ShapeLayer>()) {
    setBackgroundColor(platform::Color::clearColor());
    overlayView_->setBackgroundColor(platform::Color::whiteColor());
    addSubview(overlayView_);
    // The shapes are added after the overlay so that they draw over it, and with a clear fill only
    // their outlines show.
    for (const auto& shape : {circleLayer_, checkMarkLayer_}) {
        shape->setFillColor(platform::Color::clearColor());
        shape->setLineWidth(2);
        layer()->addSublayer(shape);
    }
    tintColorDidChange();
}

void QVSuccessView::tintColorDidChange() {
    circleLayer_->setStrokeColor(tintColor());
    checkMarkLayer_->setStrokeColor(tintColor());
}

void QVSuccessView::showAnimatedFromViewWithCompletion(const std::shared_ptr<platform::View>& view,
                                                       std::function<void()> completion) {
    // With nothing to cover, the completion still runs, at once, so a caller waiting for it goes
    // on.
    if (!view) {
        if (completion) completion();
        return;
    }
    setFrame(view->bounds());
    view->addSubview(sharedView());
    // Builds the paths for the new frame now, outside the animation, so that only the changes
    // below are animated.
    layoutIfNeeded();
    overlayView_->setAlpha(0);
    checkMarkLayer_->setStrokeEnd(0);
    platform::View::animate(
        kCheckMarkDuration,
        [this] {
            overlayView_->setAlpha(1);
            checkMarkLayer_->setStrokeEnd(1);
        },
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}

void QVSuccessView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    overlayView_->setFrame(b);
    const platform::Point centre{b.size.width / 2, b.size.height / 2};
    const double radius = kCircleSide / 2;
    circleLayer_->setFrame(b);
    circleLayer_->setPath(
        platform::BezierPath::pathWithArcCenter(centre, radius, 0, 2 * std::numbers::pi, true));
    platform::BezierPath tick;
    // With a radius of 24 the tick starts 9.6 left of the centre, dips to 2.4 left and 7.2 down,
    // and ends 10.8 right and 7.2 up, inside the circle.
    tick.moveToPoint({centre.x - radius * 0.4, centre.y});
    tick.addLineToPoint({centre.x - radius * 0.1, centre.y + radius * 0.3});
    tick.addLineToPoint({centre.x + radius * 0.45, centre.y - radius * 0.3});
    checkMarkLayer_->setFrame(b);
    checkMarkLayer_->setPath(tick);
}
