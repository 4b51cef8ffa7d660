/*
 * Lays out a contact row with a round photo at the left, an invite button at the right and the
 * name in the space between. The photo is not clipped to a circle: a shape layer on top of it
 * paints its corners in the photo view's background colour. That colour has to follow the row's
 * highlight and selection, so both state changes end by copying it to the layer.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVServerContactTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

QVServerContactTableViewCell::QVServerContactTableViewCell(platform::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      inviteButton_(std::make_shared<platform::Button>()),
      imageMaskLayer_(std::make_shared<platform::ShapeLayer>()) {
    inviteButton_->setTitle(QVLocalizedString("INVITE"), platform::ControlState::Normal);
    inviteButton_->setTitleColor(ApplicationColors::qv_darkSkyBlueColor(),
                                 platform::ControlState::Normal);
    inviteButton_->setTitleColor(ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.5),
                                 platform::ControlState::Highlighted);
    inviteButton_->titleLabel()->setFont(
        platform::Font::systemFontOfSize(14, platform::FontWeight::Medium));
    contentView()->addSubview(inviteButton_);
    textLabel()->setFont(platform::Font::systemFontOfSize(16));
    auto photo = imageView();
    photo->setContentMode(platform::ContentMode::ScaleAspectFill);
    photo->setImage(platform::Image::imageNamed("imgProfilePlaceholder"));
    photo->setBackgroundColor(platform::Color::whiteColor());
    photo->setClipsToBounds(true);
    // With the even-odd rule a point inside both the square and the oval counts twice and stays
    // clear, while a corner point counts once and is filled.
    imageMaskLayer_->setFillRule(platform::ShapeLayer::FillRule::EvenOdd);
    imageMaskLayer_->setBackgroundColor(platform::Color::clearColor());
    imageMaskLayer_->setFillColor(platform::Color::whiteColor());
    // An empty action for the key turns off the layer's implicit animation, so the corners change
    // colour at once instead of fading behind the row.
    imageMaskLayer_->setActions({{"fillColor", std::nullopt}});
    photo->layer()->addSublayer(imageMaskLayer_);
}

// Positions depend on each other from the outside in: photo, then button, then name. With a
// content width of 320 and a button 60 wide, the photo spans 16 to 48, the button 244 to 304, and
// the name starts at 64 and is 164 wide.
void QVServerContactTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    auto photo = imageView();
    photo->setBounds({0, 0, kPhotoSize, kPhotoSize});
    photo->setCenter({kMargin + kPhotoSize / 2, content.height / 2});
    const platform::Rect maskBounds = photo->bounds();
    imageMaskLayer_->setFrame(maskBounds);
    platform::BezierPath path =
        platform::BezierPath::pathWithRect({0, 0, maskBounds.size.width, maskBounds.size.height});
    path.appendPath(platform::BezierPath::pathWithOvalInRect(
        {0, 0, maskBounds.size.width, maskBounds.size.height}));
    imageMaskLayer_->setPath(path);
    inviteButton_->sizeToFit();
    // The button takes the full row height, so its touch area is not limited to the height of its
    // title.
    Frame::setHeight(*inviteButton_, content.height);
    inviteButton_->setCenter(
        {content.width - Frame::width(*inviteButton_) / 2 - kMargin, content.height / 2});
    const double left = Frame::right(*photo) + kMargin;
    textLabel()->setFrame({left, 0, Frame::left(*inviteButton_) - left - kMargin, content.height});
}

void QVServerContactTableViewCell::setHighlightedAnimated(bool highlighted, bool animated) {
    platform::TableViewCell::setHighlightedAnimated(highlighted, animated);
    updateMaskColor();
}

void QVServerContactTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    platform::TableViewCell::setSelectedAnimated(selected, animated);
    updateMaskColor();
}

// Call it after the base class has handled the state change, since it copies whatever background
// the photo view has at that moment.
void QVServerContactTableViewCell::updateMaskColor() {
    imageMaskLayer_->setFillColor(imageView()->backgroundColor());
}
