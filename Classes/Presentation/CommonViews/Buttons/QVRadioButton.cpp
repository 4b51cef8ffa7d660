/*
 * Shows a box image and a title whose opacity follows the control state. Both state setters let
 * the base class store the flag first and then recompute the opacity from the two flags together,
 * so the order in which they change does not matter.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVRadioButton.h"

#include "Platform/UI/Font.h"

QVRadioButton::QVRadioButton(const platform::Rect& frame)
    : platform::Button(platform::Button::Type::Custom, frame) {
    using State = platform::ControlState;
    setImage(platform::Image::imageNamed("iconCheckboxEmpty"), State::Normal);
    setImage(platform::Image::imageNamed("iconCheckboxFilled"), State::Selected);
    // The combined state has its own entry, so a selected box stays filled while it is pressed.
    setImage(platform::Image::imageNamed("iconCheckboxFilled"),
             State::Selected | State::Highlighted);
    setTitleColor(platform::Color::blackColor(), State::Normal);
    titleLabel()->setFont(platform::Font::systemFontOfSize(16));
    titleLabel()->setAlpha(0.5);
}

void QVRadioButton::setSelected(bool selected) {
    platform::Button::setSelected(selected);
    updateSelectionState();
}

void QVRadioButton::setHighlighted(bool highlighted) {
    platform::Button::setHighlighted(highlighted);
    updateSelectionState();
}

void QVRadioButton::updateSelectionState() {
    titleLabel()->setAlpha(isSelected() || isHighlighted() ? 1.0 : 0.5);
}

void QVRadioButton::layoutSubviews() {
    platform::Button::layoutSubviews();
    const platform::Rect b = bounds();
    // The box spans 16 to 36 across, centred on 26, and the title starts at 52. In a button 200
    // wide the title gets 200 - 52 - 16 = 132.
    imageView()->setBounds({0, 0, kBoxSide, kBoxSide});
    imageView()->setCenter({kBoxCenterX, b.size.height / 2});
    titleLabel()->setFrame({kTitleX, 0, b.size.width - kTitleX - kTitleRightRoom, b.size.height});
}
