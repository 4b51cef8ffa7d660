/*
 * Draws one level as a bordered, shadowed card and switches it between an idle and an active look.
 * The text setters store their string and rebuild the whole attributed text. Selection and
 * highlight changes both end in updateSelectionLook, which reads the cell's current state rather
 * than the arguments. Layout insets the card within the row and puts the arrow and the loader near
 * its right edge, where one of them shows at a time.
 */
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelBaseTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

QVInvestorLevelBaseTableViewCell::QVInvestorLevelBaseTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {
    textLabel()->setNumberOfLines(2);
    imageView()->setImage(platform::Image::imageNamed("iconArrowActionBlue"));
    setBackgroundColor(platform::Color::clearColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto card = contentView();
    card->setBackgroundColor(platform::Color::whiteColor());
    card->layer()->setBorderWidth(1);
    card->layer()->setBorderColor(ApplicationColors::qv_darkGrayBorderColor());
    card->layer()->setShadowColor(platform::Color::blackColor());
    card->layer()->setShadowOffset({0, 0});
    card->layer()->setShadowRadius(4);
    card->layer()->setShadowOpacity(0.15);
    loaderView_ = std::make_shared<KVBLoaderView>(platform::Rect{0, 0, 24, 24});
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    card->addSubview(loaderView_);
    // Comes last because it uses loaderView_; it gives a new card its idle look, with the loader
    // hidden.
    updateSelectionLook();
}

void QVInvestorLevelBaseTableViewCell::setTitle(std::string title) {
    title_ = std::move(title);
    updateText();
}

void QVInvestorLevelBaseTableViewCell::setSummary(std::string summary) {
    summary_ = std::move(summary);
    updateText();
}

void QVInvestorLevelBaseTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    // The base class goes first so that isSelected() reports the new value when the look is worked
    // out.
    platform::TableViewCell::setSelectedAnimated(selected, animated);
    updateSelectionLook();
}

void QVInvestorLevelBaseTableViewCell::setHighlightedAnimated(bool highlighted, bool animated) {
    platform::TableViewCell::setHighlightedAnimated(highlighted, animated);
    updateSelectionLook();
}

void QVInvestorLevelBaseTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    auto bounds = this->bounds();
    auto card = contentView();
    // Leaves 6 points above and below and 16 at each side: a row of 320 by 76 gets a card of 288
    // by 64.
    card->setFrame({16, 6, bounds.size.width - 32, bounds.size.height - 12});
    double width = card->bounds().size.width;
    double height = card->bounds().size.height;
    // On a card 288 wide the text spans 16 to 252, while the loader, 24 wide and centred at 266,
    // starts at 254, so the two do not overlap.
    textLabel()->setFrame({16, 12, width - 52, height - 24});
    imageView()->sizeToFit();
    imageView()->setCenter({width - 18, height / 2});
    loaderView_->setFrame({0, 0, 24, 24});
    loaderView_->setCenter({width - 22, height / 2});
}

void QVInvestorLevelBaseTableViewCell::updateText() {
    platform::TextAttributes regular;
    regular.font = platform::Font::systemFontOfSize(16);
    regular.foregroundColor = platform::Color::blackColor();
    platform::AttributedString text(title_ + " " + summary_, regular);
    platform::TextAttributes titleFace;
    titleFace.font =
        platform::Font::monospacedDigitSystemFontOfSize(16, platform::FontWeight::Semibold);
    // The range counts UTF-16 units, not bytes. For the title "Other" it is {0, 5}, which leaves
    // the space and the summary in the regular face.
    text.addAttributes(titleFace, {0, platform::utf16Length(title_)});
    textLabel()->setAttributedText(std::move(text));
}

void QVInvestorLevelBaseTableViewCell::updateSelectionLook() {
    // Either state is enough, so ending a press on a selected row does not bring the arrow back.
    bool active = isSelected() || isHighlighted();
    loaderView_->setHidden(!active);
    active ? loaderView_->startAnimating() : loaderView_->stopAnimating();
    imageView()->setHidden(active);
    contentView()->layer()->setBorderColor(active ? ApplicationColors::qv_darkSkyBlueColor()
                                                  : ApplicationColors::qv_darkGrayBorderColor());
}
