#pragma once

#include "Platform/UI/Control.h"

#include <optional>

namespace platform {

// An on/off switch. A tap that ends inside flips it and sends value-changed; setting the value
// in code sends nothing.
class Switch : public Control {
public:
    Switch();
    explicit Switch(const Rect& frame);

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    const std::optional<Color>& onTintColor() const { return onTintColor_; }
    void setOnTintColor(std::optional<Color> color) { onTintColor_ = color; }
    const std::optional<Color>& thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(std::optional<Color> color) { thumbTintColor_ = color; }

    void endTracking(Point point) override;
    // Always 51 by 31 points.
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;

private:
    bool on_ = false;
    std::optional<Color> onTintColor_;
    std::optional<Color> thumbTintColor_;
};

} // namespace platform
