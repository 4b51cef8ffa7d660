/*
 * Draws a tag with a pointed right end by filling a shape layer behind a single label. Layout
 * gives the label the width left after the padding on both sides and the tip, then rebuilds the
 * outline from the current bounds. The two measuring methods add the same padding and tip to the
 * label's size, so a plate sized by them leaves the label the width it asked for.
 */
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

#include <algorithm>

QVPlateView::QVPlateView()
    : titleLabel_(std::make_shared<platform::Label>()),
      shapeLayer_(std::make_shared<platform::ShapeLayer>()) {
    // Goes in before the label, so the fill lies under the text.
    layer()->addSublayer(shapeLayer_);
    setColor(platform::Color::blackColor());
    titleLabel_->setTextAlignment(platform::TextAlignment::Left);
    titleLabel_->setFont(platform::Font::systemFontOfSize(12));
    titleLabel_->setTextColor(platform::Color::whiteColor());
    addSubview(titleLabel_);
}

std::string QVPlateView::title() const {
    return titleLabel_->text();
}

void QVPlateView::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    setNeedsLayout();
}

platform::Color QVPlateView::color() const {
    return shapeLayer_->fillColor().value_or(platform::Color::blackColor());
}

void QVPlateView::setColor(const platform::Color& color) {
    shapeLayer_->setFillColor(color);
    shapeLayer_->setStrokeColor(color);
}

// Only the size of the rectangle counts; its origin is ignored. For 76 by 24 the corners are
// (0,0), (70,0), (76,12), (70,24) and (0,24).
platform::BezierPath QVPlateView::platePathInRect(const platform::Rect& rect) {
    const double w = rect.size.width;
    const double h = rect.size.height;
    platform::BezierPath path;
    path.moveToPoint({0, 0});
    path.addLineToPoint({w - kTipWidth, 0});
    path.addLineToPoint({w, h / 2});
    path.addLineToPoint({w - kTipWidth, h});
    path.addLineToPoint({0, h});
    path.addLineToPoint({0, 0});
    path.closePath();
    return path;
}

void QVPlateView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    titleLabel_->setFrame({padding, 0, b.size.width - 2 * padding - kTipWidth, b.size.height});
    shapeLayer_->setFrame(b);
    shapeLayer_->setPath(platePathInRect(shapeLayer_->bounds()));
}

platform::Size QVPlateView::sizeThatFits(platform::Size size) const {
    const platform::Size label = titleLabel_->sizeThatFits(size);
    // With the default padding, a 40 by 15 label gives 40 + 16 + 6 = 62 by 24, the height being
    // raised to the minimum.
    return {label.width + 2 * padding + kTipWidth, std::max(label.height, kMinimumHeight)};
}

void QVPlateView::sizeToFit() {
    titleLabel_->sizeToFit();
    const platform::Size label = titleLabel_->frame().size;
    setBounds(
        {0, 0, label.width + 2 * padding + kTipWidth, std::max(label.height, kMinimumHeight)});
}
