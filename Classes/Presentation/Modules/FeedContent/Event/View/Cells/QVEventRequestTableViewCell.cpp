/*
 * A table row that looks like a button but leaves the tap to the table. The title and the enabled
 * state are stored in the button alone, and the getters read them back from there. Highlight and
 * selection arrive from the table and are passed on, so the button looks pressed although it gets
 * no touches itself.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/View/Cells/QVEventRequestTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Platform/UI/Label.h"

QVEventRequestTableViewCell::QVEventRequestTableViewCell(platform::TableViewCellStyle style,
                                                         std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      requestButton_(QVButton::create()) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    requestButton_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    // Lets the touch reach the row, whose selection is what starts the action.
    requestButton_->setUserInteractionEnabled(false);
    contentView()->addSubview(requestButton_);
    // Blank and disabled until an item configures the row.
    setText("");
    setEnabled(false);
}

std::string QVEventRequestTableViewCell::text() const {
    return requestButton_->titleLabel()->text();
}

void QVEventRequestTableViewCell::setText(const std::string& text) {
    requestButton_->setTitle(text, platform::ControlState::Normal);
}

bool QVEventRequestTableViewCell::enabled() const {
    return requestButton_->isEnabled();
}

// Affects the button only: the row can still be selected, so the tap handler has to check the
// action itself.
void QVEventRequestTableViewCell::setEnabled(bool enabled) {
    requestButton_->setEnabled(enabled);
}

void QVEventRequestTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    // Keeps the button from sliding or stretching when the table animates the row.
    platform::View::performWithoutAnimation([this] {
        const auto bounds = this->bounds();
        // A row 320 wide and 68 high gives a button of 288 by 44 at (16, 12).
        requestButton_->setFrame({kHorizontalInset, kVerticalInset,
                                  bounds.size.width - 2 * kHorizontalInset,
                                  bounds.size.height - 2 * kVerticalInset});
        // Places the button's inner views now, while animations are still off.
        requestButton_->layoutIfNeeded();
    });
}

void QVEventRequestTableViewCell::setHighlightedAnimated(bool highlighted, bool animated) {
    platform::TableViewCell::setHighlightedAnimated(highlighted, animated);
    requestButton_->setHighlighted(highlighted);
}

void QVEventRequestTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    platform::TableViewCell::setSelectedAnimated(selected, animated);
    requestButton_->setSelected(selected);
}
