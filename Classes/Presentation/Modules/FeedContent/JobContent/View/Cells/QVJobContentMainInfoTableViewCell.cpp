/*
 * Stacks a job's title, firm button and location from top to bottom, and reports the height they
 * need. Layout first gives the container all the room inside the margins, measures each part
 * against it, and then shrinks the container to the end of the last part. cellHeight reads that
 * shrunken frame, so the texts must be set and a layout pass run before it is called.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentMainInfoTableViewCell.h"

#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

#include <algorithm>

namespace {

// The view's fitting size within the room, each side capped at the room's.
platform::Size jobInfoFittingSize(const platform::View& view, platform::Size room) {
    // The cap matters because a fitting size may exceed the room offered, and a long firm name
    // would then run past the margin.
    const auto fits = view.sizeThatFits(room);
    return {std::min(fits.width, room.width), std::min(fits.height, room.height)};
}

} // namespace

QVJobContentMainInfoTableViewCell::QVJobContentMainInfoTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      containerView_(std::make_shared<platform::View>()),
      titleLabel_(std::make_shared<platform::Label>()), firmButton_(QVArrowButton::create()),
      locationLabel_(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView_);
    // Zero lifts the line limit, so a long title wraps and pushes the parts below it down.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    containerView_->addSubview(titleLabel_);
    firmButton_->titleLabel()->setFont(platform::Font::systemFontOfSize(14));
    containerView_->addSubview(firmButton_);
    locationLabel_->setNumberOfLines(1);
    locationLabel_->setFont(platform::Font::systemFontOfSize(14));
    locationLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    containerView_->addSubview(locationLabel_);
}

// The container's bottom edge already includes the top margin, so only the bottom one is added.
double QVJobContentMainInfoTableViewCell::cellHeight() const {
    return containerView_->frame().maxY() + containerViewMargins().bottom;
}

void QVJobContentMainInfoTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const auto content = contentView()->bounds();
    const auto margins = containerViewMargins();
    // Set to the full room on each pass, so the shrunken height of an earlier pass does not limit
    // the new measurement.
    containerView_->setFrame({margins.left, margins.top,
                              std::max(0.0, content.size.width - margins.left - margins.right),
                              std::max(0.0, content.size.height - margins.top - margins.bottom)});
    // Each part is measured against the whole room, not what is left below the previous one.
    // Heights are capped by it too, so a cell that is too low while measuring gives too small a
    // height.
    const auto room = containerView_->bounds().size;
    const auto title = jobInfoFittingSize(*titleLabel_, room);
    titleLabel_->setFrame({0, 0, title.width, title.height});
    const auto firm = jobInfoFittingSize(*firmButton_, room);
    // The gap belongs to the part below it: a title ending at 44 puts the firm at 44 + kGap, or at
    // 44 when the firm has no text.
    const double firmTop =
        titleLabel_->frame().maxY() + (firmButton_->titleLabel()->text().empty() ? 0 : kGap);
    firmButton_->setFrame({0, firmTop, firm.width, firm.height});
    const auto location = jobInfoFittingSize(*locationLabel_, room);
    const double locationTop =
        firmButton_->frame().maxY() + (locationLabel_->text().empty() ? 0 : kGap);
    locationLabel_->setFrame({0, locationTop, location.width, location.height});
    auto frame = containerView_->frame();
    // If the location ends at 70, the container becomes 70 high, and cellHeight returns 70 plus
    // the top and bottom margins.
    frame.size.height = locationLabel_->frame().maxY();
    containerView_->setFrame(frame);
}
