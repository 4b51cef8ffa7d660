/*
 * Implements a one-line text link whose title and arrow sit in a container that takes no touches.
 * create builds the subviews, which the other methods then rely on. The arrow position and padding
 * feed both sizeThatFits, which reports the room needed, and updateSubviewsFrames, which shares
 * out the room given, so a change to one calculation has to be matched in the other. The enabled
 * and highlighted states show only through the container's alpha.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

std::shared_ptr<QVArrowButton> QVArrowButton::create(const platform::Rect& frame) {
    auto button = std::make_shared<QVArrowButton>();
    button->setFrame(frame);
    button->containerView_ = std::make_shared<platform::View>();
    // Touches have to land on the control itself, not on the label or the arrow inside it.
    button->containerView_->setUserInteractionEnabled(false);
    button->addSubview(button->containerView_);
    button->titleLabel_ = std::make_shared<platform::Label>();
    button->titleLabel_->setNumberOfLines(1);
    button->titleLabel_->setFont(
        platform::Font::systemFontOfSize(14, platform::FontWeight::Medium));
    button->titleLabel_->setTextColor(ApplicationColors::qv_darkSkyBlueColor());
    button->containerView_->addSubview(button->titleLabel_);
    button->arrowImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconArrowActionBlue"));
    button->arrowImageView_->sizeToFit();
    button->containerView_->addSubview(button->arrowImageView_);
    button->setTintColor(ApplicationColors::qv_darkSkyBlueColor());
    return button;
}

void QVArrowButton::setArrowPosition(uint64_t position) {
    arrowPosition_ = position;
    arrowImageView_->setHidden(position == QVArrowButtonArrowPositionNone);
    // The layout is forced at once, so the frames already match the new position when this
    // returns.
    setNeedsLayout();
    layoutIfNeeded();
}

void QVArrowButton::setTintColor(std::optional<platform::Color> color) {
    platform::Control::setTintColor(color);
    // The label may not exist yet when a tint is set before create has built it. An empty colour
    // reaches the base class but leaves the title and arrow as they were.
    if (!titleLabel_ || !color) return;
    titleLabel_->setTextColor(*color);
    arrowImageView_->setTintColor(color);
}

void QVArrowButton::setEnabled(bool enabled) {
    platform::Control::setEnabled(enabled);
    setUserInteractionEnabled(enabled);
    containerView_->setAlpha(enabled ? 1.0 : 0.5);
}

void QVArrowButton::setHighlighted(bool highlighted) {
    platform::Control::setHighlighted(highlighted);
    // This is the same alpha that setEnabled writes, so whichever of the two ran last decides it.
    containerView_->setAlpha(highlighted ? 0.5 : 1.0);
}

platform::Size QVArrowButton::sizeThatFits(platform::Size size) const {
    // With no title the link takes no room at all, and layout hides the arrow too.
    if (titleLabel_->text().empty()) return {0, 0};
    if (arrowPosition_ == QVArrowButtonArrowPositionNone) return titleLabel_->sizeThatFits(size);
    const double arrow = arrowImageView_->sizeThatFits(size).width;
    // The arrow and padding come off the offered width before the title is measured and are added
    // back after: a title 50 wide with an arrow of 8 and padding of 8 gives 66. The height is the
    // title's alone.
    const platform::Size title =
        titleLabel_->sizeThatFits({size.width - arrow - arrowPadding, size.height});
    return {title.width + arrowPadding + arrow, title.height};
}

void QVArrowButton::sizeToFit() {
    const platform::Size size = sizeThatFits({0, 0});
    setBounds({0, 0, size.width, size.height});
}

void QVArrowButton::layoutSubviews() {
    platform::Control::layoutSubviews();
    updateSubviewsFrames();
}

void QVArrowButton::updateSubviewsFrames() {
    const double width = Frame::width(*this);
    Frame::setLeft(*containerView_, 0);
    Frame::setRightForFixedLeft(*containerView_, width);
    // The arrow is sized first because its width limits the title's: in a container 100 wide, an
    // arrow of 8 and padding of 8 leave 84.
    arrowImageView_->sizeToFit();
    Frame::setTop(*titleLabel_, 0);
    Frame::sizeToFitWithFixedWidth(*titleLabel_, Frame::width(*containerView_) -
                                                     Frame::width(*arrowImageView_) - arrowPadding);
    const bool empty = titleLabel_->text().empty();
    if (empty)
        Frame::setTop(*arrowImageView_, 0);
    else
        Frame::setCenterY(*arrowImageView_, Frame::centerY(*titleLabel_));
    // This comes before the switch so that the None case can still hide the arrow when there is a
    // title.
    arrowImageView_->setHidden(empty);
    switch (arrowPosition_) {
    case QVArrowButtonArrowPositionNone:
        // The transform stays on the view between layouts, so the cases that do not mirror reset
        // it, or an arrow once placed before the title would stay mirrored.
        arrowImageView_->setTransform(platform::AffineTransform{});
        arrowImageView_->setHidden(true);
        Frame::setLeft(*titleLabel_, 0);
        Frame::setRightForFixedLeft(*titleLabel_, Frame::width(*containerView_));
        break;
    case QVArrowButtonArrowPositionBefore:
        arrowImageView_->setTransform(platform::AffineTransform::makeScale(-1, 1));
        Frame::setLeft(*arrowImageView_, 0);
        // With the same numbers the title runs from 16 to 100 here, and from 0 to 84 when the
        // arrow comes after it.
        Frame::setLeft(*titleLabel_, Frame::right(*arrowImageView_) + arrowPadding);
        Frame::setRightForFixedLeft(*titleLabel_, Frame::width(*containerView_));
        break;
    case QVArrowButtonArrowPositionAfter:
        arrowImageView_->setTransform(platform::AffineTransform{});
        Frame::setRightForFixedWidth(*arrowImageView_, Frame::width(*containerView_));
        Frame::setLeft(*titleLabel_, 0);
        Frame::setRightForFixedLeft(*titleLabel_, Frame::left(*arrowImageView_) - arrowPadding);
        break;
    // An unknown position keeps the horizontal frames and transform it finds.
    default:
        break;
    }
    // The height follows the title, and centring has to wait for it.
    Frame::setHeight(*containerView_, Frame::height(*titleLabel_));
    Frame::centerVerticaly(*containerView_);
}
