#pragma once

#include "Platform/UI/Button.h"

// A check-box style toggle with a title; its owner toggles it through setSelected. The title is
// opaque while selected or pressed, half transparent otherwise.
class QVRadioButton final : public platform::Button {
public:
    static constexpr double kBoxSide = 20;
    static constexpr double kBoxCenterX = 26;
    static constexpr double kTitleX = 52;
    static constexpr double kTitleRightRoom = 16;

    explicit QVRadioButton(const platform::Rect& frame = {});

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void layoutSubviews() override;

private:
    void updateSelectionState();
};
