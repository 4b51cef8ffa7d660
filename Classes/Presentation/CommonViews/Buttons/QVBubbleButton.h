#pragma once

#include "Platform/UI/Button.h"

// A filled, rounded pill with an icon and a one-line title. Its insets are the edge insets of its
// image view and title label; the owner sets the image and the title font.
class QVBubbleButton final : public platform::Button {
public:
    static constexpr double kInset = 12;
    static constexpr double kTitleVerticalInset = 6;

    explicit QVBubbleButton(const platform::Rect& frame = {});

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;
};
