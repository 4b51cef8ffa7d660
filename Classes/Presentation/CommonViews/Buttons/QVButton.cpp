/*
 * Keeps one default background colour and derives the pressed, selected and disabled looks from
 * it. The overridden setBackgroundColor records that default, while the state methods paint
 * through the base class so the default survives them. The highlight and selection setters share
 * showStateBackground and leave a disabled button alone. Loading is a separate flag that swaps the
 * title for the ring and stops new touches from being tracked.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

namespace {
// Negative, so the adjustment lowers the components of the default colour instead of raising them.
constexpr double kQVButtonPressedDarkening = -0.1;
} // namespace

QVButton::QVButton() : platform::Button(platform::Button::Type::Custom) {}

// The constructor is protected, which rules out make_shared, so the pointer wraps a plain new.
// setup() must run before the first layout or startLoading, since both dereference loaderView_.
std::shared_ptr<QVButton> QVButton::create(const platform::Rect& frame) {
    auto button = std::shared_ptr<QVButton>(new QVButton());
    button->setFrame(frame);
    button->setup();
    return button;
}

void QVButton::setup() {
    setBackgroundColor(platform::Color::whiteColor());
    setClipsToBounds(true);
    layer()->setCornerRadius(2);
    layer()->setBorderColor(ApplicationColors::qv_grayBorderColor());
    titleLabel()->setFont(platform::Font::systemFontOfSize(14, platform::FontWeight::Medium));
    loaderView_ = std::make_shared<KVBLoaderView>(platform::Rect{0, 0, kLoaderSize, kLoaderSize});
    loaderView_->setHidden(true);
    addSubview(loaderView_);
    setContentEdgeInsets({0, 8, 0, 8});
}

void QVButton::startLoading() {
    loading_ = true;
    loaderView_->fillColor = titleLabel()->textColor();
    // Alpha rather than removal keeps the title in place, so the button's layout does not change
    // while the ring shows.
    titleLabel()->setAlpha(0);
    loaderView_->setHidden(false);
    loaderView_->startAnimating();
}

void QVButton::stopLoading() {
    loading_ = false;
    titleLabel()->setAlpha(1);
    loaderView_->setHidden(true);
    loaderView_->stopAnimating();
}

void QVButton::beginTracking(platform::Point point) {
    if (loading_) return;
    platform::Button::beginTracking(point);
}

void QVButton::setBackgroundColor(std::optional<platform::Color> color) {
    platform::Button::setBackgroundColor(color);
    defaultBackgroundColor_ = color;
    // The border follows the default colour: 1 for white, 0 for another colour or none. State
    // changes bypass this override, so pressing a white button keeps its border.
    layer()->setBorderWidth(color && Components::isWhite(*color) ? 1 : 0);
}

void QVButton::showStateBackground(bool pressed) {
    // Without a default colour there is nothing to darken or to return to.
    if (!defaultBackgroundColor_) return;
    platform::Button::setBackgroundColor(
        pressed ? Components::colorByAdjustingComponentsBy(*defaultBackgroundColor_,
                                                           kQVButtonPressedDarkening)
                : *defaultBackgroundColor_);
}

// Both branches call the base setter. Going through the override would store the grey as the
// default, and enabling could not bring the old colour back.
void QVButton::setEnabled(bool enabled) {
    platform::Button::setEnabled(enabled);
    if (enabled)
        platform::Button::setBackgroundColor(defaultBackgroundColor_);
    else
        platform::Button::setBackgroundColor(platform::Color::fromWhite(1.0 / 3));
}

void QVButton::setHighlighted(bool highlighted) {
    platform::Button::setHighlighted(highlighted);
    // Either flag keeps the button dark, so releasing a selected button does not lighten it. The
    // check on isEnabled keeps the disabled grey from being painted over.
    if (isEnabled()) showStateBackground(isHighlighted() || isSelected());
}

void QVButton::setSelected(bool selected) {
    platform::Button::setSelected(selected);
    if (isEnabled()) showStateBackground(isSelected() || isHighlighted());
}

platform::Size QVButton::sizeThatFits(platform::Size size) const {
    platform::Size fitting = platform::Button::sizeThatFits(size);
    fitting.height = std::max(fitting.height, kMinimumHeight);
    return fitting;
}

void QVButton::sizeToFit() {
    const platform::Size size = sizeThatFits({0, 0});
    setBounds({0, 0, size.width, size.height});
}

void QVButton::layoutSubviews() {
    platform::Button::layoutSubviews();
    const platform::Rect b = bounds();
    // Puts the image's left edge at kImageInset: an image 20 wide is centred at 26 and spans 16 to
    // 36. The title stays centred on the whole button, whatever the image's width.
    imageView()->setCenter({imageView()->frame().size.width / 2 + kImageInset, b.size.height / 2});
    titleLabel()->setCenter({b.size.width / 2, b.size.height / 2});
    loaderView_->setCenter({b.size.width / 2, b.size.height / 2});
}
