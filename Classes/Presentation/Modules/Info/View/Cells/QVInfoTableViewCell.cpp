/*
 * Shows a name and its value on one line, laid out by hand. The constructor sets the fixed looks,
 * layoutSubviews sizes the labels and then fits the container around them, and cellHeight reads
 * the result. The height is therefore right only after a layout pass with the final texts and
 * width.
 */
#include "Classes/Presentation/Modules/Info/View/Cells/QVInfoTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

namespace {

constexpr double kInfoFontSize = 16;
// Fades the name, so that the fully black value stands out.
constexpr double kNameAlpha = 0.3;

} // namespace

QVInfoTableViewCell::QVInfoTableViewCell(platform::TableViewCellStyle style,
                                         std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      titleLabel(std::make_shared<platform::Label>()),
      descriptionLabel(std::make_shared<platform::Label>()),
      containerView(std::make_shared<platform::View>()) {
    setBackgroundColor(platform::Color::whiteColor());
    // Reads the colour back from the cell, so the two backgrounds stay the same if the line above
    // changes.
    contentView()->setBackgroundColor(backgroundColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView);

    titleLabel->setNumberOfLines(1);
    titleLabel->setTextColor(platform::Color::blackColor().withAlpha(kNameAlpha));
    titleLabel->setFont(
        platform::Font::systemFontOfSize(kInfoFontSize, platform::FontWeight::Medium));
    containerView->addSubview(titleLabel);

    descriptionLabel->setTextAlignment(platform::TextAlignment::Right);
    descriptionLabel->setNumberOfLines(1);
    descriptionLabel->setTextColor(platform::Color::blackColor());
    descriptionLabel->setFont(
        platform::Font::systemFontOfSize(kInfoFontSize, platform::FontWeight::Medium));
    containerView->addSubview(descriptionLabel);
}

double QVInfoTableViewCell::cellHeight() const {
    // The bottom margin is added to the container's lower edge: with a top margin of 12 and a
    // label 20 high, 12 + 20 + 12 = 44.
    return Frame::bottom(*containerView) + containerViewMargins().bottom;
}

void QVInfoTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    // Gives the container its final width, but only a provisional height, which the last step
    // replaces.
    Frame::setMargins(*containerView, containerViewMargins());
    const double width = Frame::width(*containerView);
    const double height = Frame::height(*containerView);
    // For a container 288 wide the value gets 115.2, and the name 288 - 115.2 - 16 = 156.8.
    const double valueWidth = kValueWidthShare * width;

    Frame::setOrigin(*titleLabel, {0, 0});
    // The clamp matters in very narrow cells: at width 20 the name would get 20 - 8 - 16 = -4, so
    // it gets 0.
    Frame::sizeToFitSize(*titleLabel,
                         {std::max(0.0, width - valueWidth - kNameToValueGap), height});

    Frame::setOrigin(*descriptionLabel, {0, 0});
    Frame::sizeToFitSize(*descriptionLabel, {valueWidth, height});
    // Done after sizing, because the right edge can be placed only once the label's width is
    // settled.
    Frame::setRightForFixedWidth(*descriptionLabel, width);

    // Fits the container to the taller label; cellHeight depends on this having run.
    Frame::setHeight(*containerView,
                     std::max(Frame::height(*titleLabel), Frame::height(*descriptionLabel)));
}
