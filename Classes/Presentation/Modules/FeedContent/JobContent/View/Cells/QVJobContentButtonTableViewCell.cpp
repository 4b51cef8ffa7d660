/*
 * Builds a white row with one coloured button and lays it out by hand. The constructor sets up the
 * fixed look, and the row item later fills in the title and the spinner. Each layout pass places
 * the container inside the margins first, because the button is then sized from the container's
 * bounds.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentButtonTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LineBreakMode.h"

#include <algorithm>

QVJobContentButtonTableViewCell::QVJobContentButtonTableViewCell(platform::TableViewCellStyle style,
                                                                 std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      containerView_(std::make_shared<platform::View>()), button_(QVButton::create()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView_);
    containerView_->addSubview(button_);
    button_->titleLabel()->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    button_->titleLabel()->setFont(
        platform::Font::systemFontOfSize(14, platform::FontWeight::Medium));
    button_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    // The side insets add 88 to the title's width when the button measures itself.
    button_->setContentEdgeInsets({0, 44, 0, 44});
}

void QVJobContentButtonTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const auto content = contentView()->bounds();
    const auto margins = containerViewMargins();
    // A cell narrower or lower than its margins, as before its first sizing, would give a negative
    // size; it is held at zero.
    containerView_->setFrame({margins.left, margins.top,
                              std::max(0.0, content.size.width - margins.left - margins.right),
                              std::max(0.0, content.size.height - margins.top - margins.bottom)});
    const auto container = containerView_->bounds().size;
    const auto fits = button_->sizeThatFits(content.size);
    // The button hugs its title up to the container's width: in a row 320 wide the container has
    // 288, so a fitting width of 350 is cut to 288.
    button_->setFrame({0, 0, std::min(fits.width, container.width), container.height});
}
