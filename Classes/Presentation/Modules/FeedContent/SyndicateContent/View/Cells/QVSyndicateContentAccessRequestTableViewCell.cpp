/*
 * Shows the access request as one filled button with fixed margins, created with the cell and
 * sized at each layout.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentAccessRequestTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVSyndicateContentAccessRequestTableViewCell::QVSyndicateContentAccessRequestTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)), button_(QVButton::create()) {
    button_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    // The button is only drawn: touches go through it to the cell, so a tap selects the row.
    button_->setUserInteractionEnabled(false);
    contentView()->addSubview(button_);
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
}

void QVSyndicateContentAccessRequestTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // A 320 by 68 content view gives a 288 by 44 button; a view smaller than the margins gives
    // zero, not a negative size.
    button_->setFrame({16, 12, std::max(0.0, size.width - 32), std::max(0.0, size.height - 24)});
}
