/*
 * Draws the row that leads to the full article: an arrow with a centred one-line caption beneath
 * it, both in one colour. Text and image are fixed in the constructor, so layout depends on the
 * cell's size alone, and cellHeight is valid once layoutSubviews has shrunk the container.
 * Highlight and selection changes both end in updateColors, which works the colour out afresh from
 * the cell's current state.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentShowMoreTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

QVFeedNewsContentShowMoreTableViewCell::QVFeedNewsContentShowMoreTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView_(std::make_shared<platform::View>()),
      arrowView_(std::make_shared<platform::ImageView>()),
      titleLabel_(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView_);
    arrowView_->setImage(platform::Image::imageNamed("iconReadFull"));
    // The arrow gets its size once, here; layoutSubviews merely moves it.
    arrowView_->sizeToFit();
    containerView_->addSubview(arrowView_);
    titleLabel_->setText(platform::uppercaseString(QVLocalizedString("Read full article")));
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    titleLabel_->setNumberOfLines(1);
    titleLabel_->setFont(platform::Font::systemFontOfSize(12, platform::FontWeight::Semibold));
    containerView_->addSubview(titleLabel_);
    // Gives the arrow and the caption their resting colour, which otherwise would not be set until
    // the first highlight or selection change.
    updateColors();
}

double QVFeedNewsContentShowMoreTableViewCell::cellHeight() const {
    const auto margins = contentMargins();
    return margins.top + containerView_->frame().size.height + margins.bottom;
}

void QVFeedNewsContentShowMoreTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    Frame::setMargins(*containerView_, contentMargins());
    Frame::setTop(*arrowView_, 0);
    Frame::centerHorizontaly(*arrowView_);
    Frame::sizeToFitSize(*titleLabel_, containerView_->bounds().size);
    Frame::connectTopToViewBottomWithOffset(*titleLabel_, *arrowView_, 8);
    Frame::centerHorizontaly(*titleLabel_);
    // With an arrow 24 high, the gap of 8 and a caption 15 high the container becomes 47, and
    // cellHeight returns 8 + 47 + 8 = 63.
    Frame::setHeight(*containerView_, Frame::bottom(*titleLabel_));
}

void QVFeedNewsContentShowMoreTableViewCell::setHighlightedAnimated(bool highlighted,
                                                                    bool animated) {
    // The base class goes first, because updateColors reads the state back through isHighlighted()
    // and would otherwise paint the previous one.
    QVBaseTableViewCell::setHighlightedAnimated(highlighted, animated);
    updateColors();
}

void QVFeedNewsContentShowMoreTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    QVBaseTableViewCell::setSelectedAnimated(selected, animated);
    updateColors();
}

// Starts from the resting colour on each call, so the darkening never adds up over repeated
// presses, and a cell that is both highlighted and selected is darkened just once.
void QVFeedNewsContentShowMoreTableViewCell::updateColors() {
    auto color = ApplicationColors::qv_darkSkyBlueColor();
    if (isHighlighted() || isSelected())
        color = Components::colorByAdjustingComponentsBy(color, -0.2);
    arrowView_->setTintColor(color);
    titleLabel_->setTextColor(color);
}
