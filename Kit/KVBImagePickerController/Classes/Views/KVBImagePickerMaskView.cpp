/*
 * Draws a coloured sheet with an oval window from two shape layers that do not overlap: the sheet
 * has a hole, and the oval fills that hole with its own colour. Setters for insets, colour, blend
 * mode, frame and bounds all end in draw(), which rebuilds both paths and colours from the current
 * fields.
 */
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerMaskView.h"

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

KVBImagePickerMaskView::KVBImagePickerMaskView() : KVBImagePickerMaskView(platform::Rect::zero()) {}

KVBImagePickerMaskView::KVBImagePickerMaskView(const platform::Rect& frame)
    : View(frame), sheetLayer_(std::make_shared<platform::ShapeLayer>()),
      ovalLayer_(std::make_shared<platform::ShapeLayer>()) {
    setBackgroundColor(platform::Color::clearColor());
    // Under the even-odd rule a point inside both the rectangle and the oval counts twice and
    // stays unfilled, which makes the hole.
    sheetLayer_->setFillRule(platform::ShapeLayer::FillRule::EvenOdd);
    layer()->addSublayer(sheetLayer_);
    layer()->addSublayer(ovalLayer_);
    draw();
}

void KVBImagePickerMaskView::setMaskInsets(const platform::EdgeInsets& insets) {
    maskInsets_ = insets;
    draw();
}

void KVBImagePickerMaskView::setMaskColor(const platform::Color& color) {
    maskColor_ = color;
    draw();
}

void KVBImagePickerMaskView::setBlendMode(int32_t mode) {
    blendMode_ = mode;
    draw();
}

void KVBImagePickerMaskView::setFrame(const platform::Rect& frame) {
    View::setFrame(frame);
    draw();
}

void KVBImagePickerMaskView::setBounds(const platform::Rect& bounds) {
    View::setBounds(bounds);
    draw();
}

platform::Rect KVBImagePickerMaskView::ovalRect() const {
    const platform::Rect area = bounds();
    // Bounds of 100 by 200 with insets top 10, left 20, bottom 30 and right 40 give an oval at
    // (20, 10) of 40 by 160. The insets are not clamped, so they must leave a positive size.
    return {area.minX() + maskInsets_.left, area.minY() + maskInsets_.top,
            area.width() - maskInsets_.left - maskInsets_.right,
            area.height() - maskInsets_.top - maskInsets_.bottom};
}

platform::Color KVBImagePickerMaskView::ovalColor() const {
    platform::Color color = maskColor_;
    switch (blendMode_) {
    case kBlendModeDestinationOut:
        // The blend is worked out here as a final opacity because nothing lies under the oval
        // layer: alpha 0.8 gives 0.8 * 0.2 = 0.16.
        color.alpha = maskColor_.alpha * (1 - maskColor_.alpha);
        break;
    case kBlendModeClear:
        color.alpha = 0;
        break;
    default:
        break;
    }
    return color;
}

void KVBImagePickerMaskView::draw() {
    if (!sheetLayer_) return;
    const platform::Rect area = bounds();
    auto sheet = platform::BezierPath::pathWithRect(area);
    sheet.appendPath(platform::BezierPath::pathWithOvalInRect(ovalRect()));
    for (const auto& shape : {sheetLayer_, ovalLayer_})
        shape->setFrame(area);
    sheetLayer_->setPath(sheet);
    sheetLayer_->setFillColor(maskColor_);
    ovalLayer_->setPath(platform::BezierPath::pathWithOvalInRect(ovalRect()));
    ovalLayer_->setFillColor(ovalColor());
}
