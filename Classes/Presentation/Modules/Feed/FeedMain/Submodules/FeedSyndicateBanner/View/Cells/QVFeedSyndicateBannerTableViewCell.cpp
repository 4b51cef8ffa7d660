/*
 * Builds the banner's view tree once in the constructor and positions it by hand in
 * layoutSubviews. Illustration, text and call to action stack downwards inside containerView, each
 * placed from the bottom edge of the one before. That stack decides the container's height, which
 * cellHeight() reads back, so a height is valid only after a layout pass with the current text and
 * width.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"
#include "Platform/UI/TextAlignment.h"

QVFeedSyndicateBannerTableViewCell::QVFeedSyndicateBannerTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVFeedBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView(std::make_shared<platform::View>()),
      mainImageView(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("iconBannerSyndicate"))),
      titleLabel(std::make_shared<platform::Label>()),
      beginContainerView(std::make_shared<platform::View>()),
      beginLabel(std::make_shared<platform::Label>()),
      beginImageView(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("iconArrowActionWhite"))) {
    setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    contentView()->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    // The built-in selection look is off because the cell shades its own blue in the two overrides
    // below.
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView);
    // The illustration gets its size here; layoutSubviews only moves it.
    mainImageView->sizeToFit();
    containerView->addSubview(mainImageView);
    titleLabel->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Medium));
    titleLabel->setTextAlignment(platform::TextAlignment::Center);
    titleLabel->setTextColor(ApplicationColors::qv_babyBlueColor());
    // Zero means no line limit, so a long text wraps and makes the row taller.
    titleLabel->setNumberOfLines(0);
    containerView->addSubview(titleLabel);
    containerView->addSubview(beginContainerView);
    beginLabel->setFont(platform::Font::systemFontOfSize(12, platform::FontWeight::Semibold));
    beginLabel->setTextAlignment(platform::TextAlignment::Center);
    beginLabel->setText(QVLocalizedString("BEGIN QUESTIONNAIRE"));
    beginLabel->setNumberOfLines(1);
    beginLabel->setTextColor(platform::Color::whiteColor());
    beginContainerView->addSubview(beginLabel);
    // Layout later forces the arrow to the label's height while keeping the width fitted here, and
    // aspect fit keeps the icon from being stretched.
    beginImageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    beginImageView->sizeToFit();
    beginContainerView->addSubview(beginImageView);
}

platform::Color QVFeedSyndicateBannerTableViewCell::panelColor() const {
    const platform::Color blue = ApplicationColors::qv_darkSkyBlueColor();
    // Either flag alone is enough for the pressed shade.
    return isHighlighted() || isSelected()
               ? Components::colorByAdjustingComponentsBy(blue, kPressedShade)
               : blue;
}

void QVFeedSyndicateBannerTableViewCell::setHighlightedAnimated(bool highlighted, bool animated) {
    // The base goes first because panelColor() reads the flags back from the cell, not from the
    // arguments.
    QVFeedBaseTableViewCell::setHighlightedAnimated(highlighted, animated);
    contentView()->setBackgroundColor(panelColor());
}

void QVFeedSyndicateBannerTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    QVFeedBaseTableViewCell::setSelectedAnimated(selected, animated);
    setBackgroundColor(panelColor());
}

double QVFeedSyndicateBannerTableViewCell::cellHeight() const {
    // The top margin is already part of the container's bottom edge, so only the bottom margin is
    // added: a bottom edge at 226 gives 226 + 24 = 250.
    return Frame::bottom(*containerView) + containerViewMargins().bottom;
}

void QVFeedSyndicateBannerTableViewCell::layoutSubviews() {
    QVFeedBaseTableViewCell::layoutSubviews();
    Frame::setMargins(*containerView, containerViewMargins());
    const double w = Frame::width(*containerView);
    Frame::setTop(*mainImageView, 0);
    Frame::setCenterX(*mainImageView, w / 2);
    // The text is fitted before it is placed, since its centre and bottom edge depend on the
    // fitted size.
    Frame::sizeToFitWithFixedWidth(*titleLabel, w);
    Frame::setTop(*titleLabel, Frame::bottom(*mainImageView) + kTitleGap);
    Frame::setCenterX(*titleLabel, w / 2);
    Frame::sizeToFitWithFixedWidth(*beginLabel, w);
    Frame::setTop(*beginLabel, 0);
    Frame::setLeft(*beginLabel, 0);
    Frame::setTop(*beginImageView, 0);
    Frame::setLeft(*beginImageView, Frame::right(*beginLabel) + kArrowGap);
    Frame::setHeight(*beginImageView, Frame::height(*beginLabel));
    Frame::setTop(*beginContainerView, Frame::bottom(*titleLabel) + kActionGap);
    // The group is made exactly as wide as label, gap and arrow, so that centring it centres the
    // pair: a label 150 wide and an arrow 16 wide give 150 + 8 + 16 = 174.
    Frame::setWidth(*beginContainerView, Frame::right(*beginImageView));
    Frame::setHeight(*beginContainerView, Frame::height(*beginLabel));
    Frame::setCenterX(*beginContainerView, w / 2);
    // With an image 100 high, a text 44 high and a label 14 high, the text starts at 112, the
    // action at 176 and ends at 190, and the container becomes 202 high.
    Frame::setHeight(*containerView, Frame::bottom(*beginContainerView) + kBottomGap);
}
