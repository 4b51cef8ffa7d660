#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

#include <memory>
#include <string>

namespace platform {
class BezierPath;
class Label;
class ShapeLayer;
} // namespace platform

// A small tag-shaped label: a coloured rectangle whose right end comes to a point, with a white
// title. It does not resize itself; owners call sizeToFit or give it a frame.
class QVPlateView final : public platform::View {
public:
    static constexpr double kTipWidth = 6;
    static constexpr double kMinimumHeight = 24;

    QVPlateView();

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::ShapeLayer>& shapeLayer() const { return shapeLayer_; }
    std::string title() const;
    void setTitle(const std::string& title);
    platform::Color color() const;
    void setColor(const platform::Color& color);
    double padding = 8;

    // The outline in a rectangle of that size: a rectangle with a point on its right.
    static platform::BezierPath platePathInRect(const platform::Rect& rect);

    void layoutSubviews() override;
    platform::Size sizeThatFits(platform::Size size) const override;
    void sizeToFit() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ShapeLayer> shapeLayer_;
};
