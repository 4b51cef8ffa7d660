/*
 * Shows a ranking's name with the year below it, placed by hand. The constructor sets the fixed
 * looks; the setters change the text and ask for a new layout, and layoutSubviews then measures
 * the title, since the year's position depends on its height.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/Cells/QVRankingHeaderTableViewCell.h"

#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"
#include "Platform/UI/TextAlignment.h"

#include <algorithm>

QVRankingHeaderTableViewCell::QVRankingHeaderTableViewCell(platform::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      titleLabel_(std::make_shared<platform::Label>()),
      yearLabel_(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::clearColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    titleLabel_->setNumberOfLines(2);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    yearLabel_->setFont(platform::Font::systemFontOfSize(14));
    yearLabel_->setTextColor(platform::Color::blackColor());
    yearLabel_->setAlpha(0.7);
    contentView()->addSubview(titleLabel_);
    contentView()->addSubview(yearLabel_);
}

std::string QVRankingHeaderTableViewCell::title() const {
    return titleLabel_->text();
}

void QVRankingHeaderTableViewCell::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    setNeedsLayout();
}

void QVRankingHeaderTableViewCell::setYear(unsigned year) {
    year_ = year;
    yearLabel_->setText(year != 0 ? std::to_string(year) : std::string());
    setNeedsLayout();
}

void QVRankingHeaderTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    // Leaves 16 at each side, so a cell 320 wide gives 288. The lower bound keeps a cell that has
    // no size yet from yielding -32.
    const double width = std::max(0.0, contentView()->bounds().size.width - 32);
    const auto title = titleLabel_->sizeThatFits({width, 0});
    titleLabel_->setFrame({16, 36, width, title.height});
    // Sized before it is placed, because its height enters the centre below.
    yearLabel_->sizeToFit();
    const auto year = yearLabel_->bounds().size;
    // Half the year's height plus 8 leaves a gap of 8 under the title: a title 22 high ends at 58,
    // and a year 17 high is centred at 74.5 with its top at 66.
    yearLabel_->setCenter({contentView()->bounds().size.width / 2,
                           titleLabel_->frame().maxY() + year.height / 2 + 8});
}
