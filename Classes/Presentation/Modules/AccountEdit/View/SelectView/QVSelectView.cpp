/*
 * Builds and lays out a field made of a multi-line label and a select icon. create() makes both
 * subviews and only then sets the enabled state, because setEnabled and the layout code
 * dereference them. Layout places the icon first and gives the label the space left of it.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/SelectView/QVSelectView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

// Use this rather than a bare constructor, which leaves both subview pointers null.
std::shared_ptr<QVSelectView> QVSelectView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVSelectView>();
    view->setFrame(frame);
    view->titleLabel_ = std::make_shared<platform::Label>();
    view->titleLabel_->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Regular));
    view->titleLabel_->setNumberOfLines(0);
    view->addSubview(view->titleLabel_);
    view->iconImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconInputSelect"));
    view->addSubview(view->iconImageView_);
    view->setEnabled(true);
    return view;
}

// Adds padding to the label's height but never goes below the minimum: a 17-point label gives
// max(44, 41) = 44, a 40-point one gives 64.
platform::Size QVSelectView::sizeThatFits(platform::Size size) const {
    const platform::Size fitting = titleLabel_->sizeThatFits(size);
    return {fitting.width, std::max(kMinimumHeight, fitting.height + kVerticalPadding)};
}

void QVSelectView::setEnabled(bool enabled) {
    platform::Control::setEnabled(enabled);
    iconImageView_->setHidden(!enabled);
    titleLabel_->setTextColor(enabled ? ApplicationColors::qv_darkSkyBlueColor()
                                      : platform::Color::blackColor().withAlpha(0.5));
}

void QVSelectView::layoutSubviews() {
    platform::Control::layoutSubviews();
    iconImageView_->sizeToFit();
    Frame::setRightForFixedWidth(*iconImageView_, Frame::width(*this) - kMargin);
    Frame::centerVerticaly(*iconImageView_);
    // Needs the icon's final position. In a 320-wide view a 10-wide icon spans 294 to 304, so the
    // label gets 278 and, starting at 16, ends at 294.
    const double width = Frame::left(*iconImageView_) - kMargin;
    Frame::sizeToFitWithFixedWidth(*titleLabel_, width);
    // The label reaches the icon whatever its text's own width.
    Frame::setWidth(*titleLabel_, width);
    Frame::setLeft(*titleLabel_, kMargin);
    Frame::centerVerticaly(*titleLabel_);
}
