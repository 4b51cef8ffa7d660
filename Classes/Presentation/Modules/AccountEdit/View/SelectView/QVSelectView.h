#pragma once

#include "Platform/UI/Control.h"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A tappable value field: the value in the tint colour with a select icon at the right edge.
// Disabled, the value turns half-transparent black, the icon hides and taps are ignored.
class QVSelectView final : public platform::Control {
public:
    static constexpr double kMargin = 16;
    static constexpr double kMinimumHeight = 44;
    static constexpr double kVerticalPadding = 24;

    static std::shared_ptr<QVSelectView> create(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::ImageView>& iconImageView() const { return iconImageView_; }

    platform::Size sizeThatFits(platform::Size size) const override;
    void setEnabled(bool enabled) override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> iconImageView_;
};
