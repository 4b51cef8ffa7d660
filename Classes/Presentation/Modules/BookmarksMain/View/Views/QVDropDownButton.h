#pragma once

#include "Platform/UI/Button.h"

// A button with its title at the left and its image at the right, 6 points apart; selecting it
// turns the image half a circle while `imageAnimationEnabled`.
class QVDropDownButton final : public platform::Button {
public:
    static constexpr double kTitleToImageGap = 6;
    static constexpr double kRotationDuration = 0.15;

    QVDropDownButton();

    bool imageAnimationEnabled = true;

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;
    void setSelected(bool selected) override;
    static void rotateViewAnimatedFromAngleToAngle(platform::View& view, double fromAngle,
                                                   double toAngle);
};
