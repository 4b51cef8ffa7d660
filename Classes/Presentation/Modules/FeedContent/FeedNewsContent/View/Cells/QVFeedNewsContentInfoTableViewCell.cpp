/*
 * Stacks the title above the source button and shrinks the container around them, so the cell's
 * height follows from its text. The constructor builds the view tree once; layoutSubviews places
 * the views from the top down, and cellHeight reads the container height which that pass left. A
 * caller therefore sets the texts, gives the cell its width and runs layout before asking for the
 * height.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentInfoTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

QVFeedNewsContentInfoTableViewCell::QVFeedNewsContentInfoTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView_(std::make_shared<platform::View>()),
      titleLabel_(std::make_shared<platform::Label>()), sourceButton_(QVArrowButton::create()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView_);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    containerView_->addSubview(titleLabel_);
    sourceButton_->setArrowPosition(0);
    sourceButton_->titleLabel()->setFont(platform::Font::systemFontOfSize(14));
    containerView_->addSubview(sourceButton_);
}

double QVFeedNewsContentInfoTableViewCell::cellHeight() const {
    const auto margins = contentMargins();
    return margins.top + containerView_->frame().size.height + margins.bottom;
}

void QVFeedNewsContentInfoTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    Frame::setMargins(*containerView_, contentMargins());
    // Taken before the last step shrinks the container, so both views are fitted to the full room
    // inside the margins.
    const auto size = containerView_->bounds().size;
    Frame::sizeToFitSize(*titleLabel_, size);
    Frame::setLeft(*titleLabel_, 0);
    Frame::setTop(*titleLabel_, 0);
    Frame::sizeToFitSize(*sourceButton_, size);
    Frame::connectTopToViewBottomWithOffset(*sourceButton_, *titleLabel_, 4);
    Frame::setLeft(*sourceButton_, 0);
    // The container ends where the button ends: a title 44 high, the gap of 4 and a button 20 high
    // give 68, and cellHeight adds 8 and 8 to make 84.
    Frame::setHeight(*containerView_, Frame::bottom(*sourceButton_));
}
