/*
 * Arranges a text field around an optional caption, a right view and a clear button, and draws its
 * border on the layer. The text, editing and placeholder rectangles share one calculation, so
 * whatever changes the room at either side moves all three alike. In secure entry the eye button
 * toggles the masking, and a text-change notification decides when it shows.
 */
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextFieldViewMode.h"

#include <algorithm>

QVTextField::QVTextField() = default;

std::shared_ptr<QVTextField> QVTextField::create(const platform::Rect& frame) {
    auto field = std::shared_ptr<QVTextField>(new QVTextField());
    field->setFrame(frame);
    // Runs once a shared pointer owns the field, since setup() hands out shared and weak
    // references to it; the constructor is too early for that.
    field->setup();
    return field;
}

void QVTextField::setup() {
    titleLabel_ = std::make_shared<platform::Label>();
    titleLabel_->setFont(platform::Font::systemFontOfSize(16));
    titleLabel_->setAlpha(0.5);
    addSubview(titleLabel_);
    auto self = std::static_pointer_cast<QVTextField>(sharedView());
    showPasswordButton_ = std::make_shared<platform::Button>(platform::Button::Type::Custom);
    showPasswordButton_->setImage(platform::Image::imageNamed("iconShowPassword"),
                                  platform::ControlState::Normal);
    showPasswordButton_->addTarget(
        self, "onShowPasswordButtonPressed:", &QVTextField::onShowPasswordButtonPressed,
        platform::ControlEvents::TouchUpInside);
    showPasswordButton_->setHidden(true);
    setFont(platform::Font::systemFontOfSize(16));
    setTintColor(ApplicationColors::qv_darkSkyBlueColor());
    setClipsToBounds(true);
    setBackgroundColor(platform::Color::whiteColor());
    layer()->setBorderColor(ApplicationColors::qv_darkGrayBorderColor());
    setBorderStyle(platform::TextFieldBorderStyle::RoundedRect);
    // A strong capture would let the callback keep alive the very field that holds its
    // registration.
    std::weak_ptr<platform::View> weak = self;
    textChangeObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::UITextFieldTextDidChangeNotification, this, [weak](const auto&) {
            if (auto field = std::static_pointer_cast<QVTextField>(weak.lock()))
                field->onTextChange();
        });
}

void QVTextField::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    titleLabel_->setText(title_.value_or(""));
    titleLabel_->setHidden(!title_);
    setNeedsLayout();
}

// A width that was set wins; otherwise the fitting width is kept between 52 and the field's width
// less 120. On a field 320 wide, a caption fitting 30 gets 52 and one fitting 240 gets 200. The
// upper limit is applied last, so on a field 150 wide the area is 30 despite the minimum.
double QVTextField::titleAreaWidth() const {
    if (titleAreaWidth_ != 0) return titleAreaWidth_;
    if (!title_) return 0;
    const double width = bounds().size.width;
    const double fitting = titleLabel_->sizeThatFits({width, 0}).width;
    return std::min(std::max(fitting, kMinimumTitleWidth), width - kTitleRoom);
}

bool QVTextField::isClearButtonShowing() const {
    return isEditing() && clearButtonMode() != platform::TextFieldViewMode::Never;
}

void QVTextField::setSecureTextEntry(bool secure) {
    platform::TextField::setSecureTextEntry(secure);
    const platform::Font current = font();
    setFont(current);
    // A right view set earlier is kept. Once installed, the eye also stays when secure entry is
    // turned off, so the text can be masked again.
    if (secure && !rightView()) {
        setRightView(showPasswordButton_);
        setRightViewMode(platform::TextFieldViewMode::Always);
    }
}

void QVTextField::setBorderStyle(platform::TextFieldBorderStyle style) {
    using Style = platform::TextFieldBorderStyle;
    switch (style) {
    case Style::None:
        layer()->setBorderWidth(0);
        layer()->setCornerRadius(0);
        break;
    case Style::Line:
        layer()->setBorderWidth(1);
        layer()->setCornerRadius(0);
        break;
    case Style::Bezel:
    case Style::RoundedRect:
        layer()->setBorderWidth(1);
        layer()->setCornerRadius(4);
        break;
    // Other styles are left wholly to the base class, with the layer untouched.
    default:
        platform::TextField::setBorderStyle(style);
        return;
    }
    // The layer already draws the border, so the base class is told to draw none.
    platform::TextField::setBorderStyle(Style::None);
}

// On a field 320 wide with a 52-point caption and a 52-point right view, the text starts at 52 +
// 32 = 84 and is 184 wide. A showing clear button starts at 285 and takes another 35, leaving 149.
// The right view's room counts even while the eye is hidden, so the text does not shift when it
// appears.
platform::Rect QVTextField::textRectForBounds(const platform::Rect& b) const {
    const platform::Rect platformRect = platform::TextField::textRectForBounds(b);
    const double left = title_ ? titleAreaWidth() + 2 * kInset : kInset;
    double width =
        bounds().size.width - left - (rightView() ? rightView()->bounds().size.width : 0);
    if (isClearButtonShowing()) width -= b.size.width - clearButtonRectForBounds(b).origin.x;
    return {left, platformRect.origin.y + 0.5, width, platformRect.size.height};
}

platform::Rect QVTextField::editingRectForBounds(const platform::Rect& b) const {
    return textRectForBounds(b);
}

platform::Rect QVTextField::placeholderRectForBounds(const platform::Rect& b) const {
    return textRectForBounds(b);
}

platform::Rect QVTextField::clearButtonRectForBounds(const platform::Rect& b) const {
    if (!isClearButtonShowing()) return {};
    return {b.size.width - kClearButtonWidth - kInset, 0, kClearButtonWidth, b.size.height};
}

platform::Rect QVTextField::caretRectForPosition(size_t position) const {
    if (shouldHideCaret) return {};
    return platform::TextField::caretRectForPosition(position);
}

bool QVTextField::canPerformActionWithSender(const std::string& action,
                                             const std::shared_ptr<void>& sender) const {
    if (disableActions) return false;
    return platform::TextField::canPerformActionWithSender(action, sender);
}

platform::Size QVTextField::sizeThatFits(platform::Size size) const {
    return {size.width, kHeight};
}

void QVTextField::layoutSubviews() {
    // Sized before the field places its right view, so the eye lands inside the field.
    showPasswordButton_->setBounds({0, 0, 52, 52});
    platform::TextField::layoutSubviews();
    // Measured on every layout because the computed width depends on the bounds; the text then
    // begins one inset after the caption's area.
    titleLabel_->setFrame({kInset, 0, titleAreaWidth(), bounds().size.height});
}

void QVTextField::onShowPasswordButtonPressed(const std::shared_ptr<platform::Control>&) {
    setSecureTextEntry(!isSecureTextEntry());
    // Reads the state after the flip: full strength while masked, half while the text can be read.
    showPasswordButton_->setAlpha(isSecureTextEntry() ? 1.0 : 0.5);
}

void QVTextField::onTextChange() {
    // Left alone in plain entry, so the eye stays available for masking again even if the text is
    // emptied meanwhile.
    if (isSecureTextEntry()) showPasswordButton_->setHidden(text().empty());
}
