/*
 * Declares the link control and the positions its arrow can take. Changing the position lays the
 * control out at once, while the padding is a plain field read during measuring and layout.
 */
#pragma once

#include "Platform/UI/Control.h"

#include <cstdint>
#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// Positions travel as plain uint64_t, so other values can reach the control; sizeThatFits then
// still reserves room for an arrow.
enum QVArrowButtonArrowPosition : uint64_t {
    QVArrowButtonArrowPositionNone = 0,
    QVArrowButtonArrowPositionBefore = 1,
    QVArrowButtonArrowPositionAfter = 2,
};

// A text link with a small arrow beside it, before (mirrored) or after the title. Create with
// create().
class QVArrowButton final : public platform::Control {
public:
    static std::shared_ptr<QVArrowButton> create(const platform::Rect& frame = {});

    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::ImageView>& arrowImageView() const { return arrowImageView_; }
    uint64_t arrowPosition() const { return arrowPosition_; }
    void setArrowPosition(uint64_t position);
    // Writing this triggers no layout; the new gap shows after the next one.
    double arrowPadding = 8;

    // Also the title's colour and the arrow's tint.
    void setTintColor(std::optional<platform::Color> color);
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    platform::Size sizeThatFits(platform::Size size) const override;
    void sizeToFit() override;
    void layoutSubviews() override;

private:
    // Expects the subviews made by create; layoutSubviews runs it after the base class.
    void updateSubviewsFrames();

    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> arrowImageView_;
    uint64_t arrowPosition_ = QVArrowButtonArrowPositionAfter;
};
