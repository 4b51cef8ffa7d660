/*
 * Builds and lays out a settings row with a title of up to two lines above a select box. Both sit
 * in a container inset from the content view, which layoutSubviews first sizes to the room at hand
 * and then sets to the height its content needs; cellHeight reads that result.
 */
#include "Classes/Presentation/Modules/Preferences/View/Cells/QVPreferencesPickerTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/Modules/AccountEdit/View/SelectView/QVSelectView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

QVPreferencesPickerTableViewCell::QVPreferencesPickerTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView_(std::make_shared<platform::View>()),
      titleLabel_(std::make_shared<platform::Label>()), selectView_(QVSelectView::create()) {
    setSeparatorHidden(false);
    titleLabel_->setFont(platform::Font::systemFontOfSize(16));
    titleLabel_->setTextColor(platform::Color::blackColor());
    titleLabel_->setNumberOfLines(2);
    // The box takes no touches itself, so a tap on it counts as a tap on the row.
    selectView_->setUserInteractionEnabled(false);
    selectView_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    selectView_->layer()->setCornerRadius(2);
    contentView()->addSubview(containerView_);
    containerView_->addSubview(titleLabel_);
    containerView_->addSubview(selectView_);
}

// Valid only after a layout pass, as it measures the container where layoutSubviews left it.
double QVPreferencesPickerTableViewCell::cellHeight() const {
    return Frame::bottom(*containerView_) + contentInsets().bottom;
}

void QVPreferencesPickerTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::Rect bounds = contentView()->bounds();
    const platform::EdgeInsets insets = contentInsets();
    // Clamped at zero: a width of 320 with insets of 16 each side leaves 288, while a width of 20
    // would give -12 and becomes 0.
    containerView_->setFrame({insets.left, insets.top,
                              std::max(0.0, bounds.size.width - insets.left - insets.right),
                              std::max(0.0, bounds.size.height - insets.top - insets.bottom)});
    const platform::Size room = containerView_->bounds().size;
    const platform::Size fitted = titleLabel_->sizeThatFits(room);
    titleLabel_->setFrame({0, 0, std::min(fitted.width, room.width), fitted.height});
    selectView_->setFrame({0, Frame::bottom(*titleLabel_) + kGap, room.width, kSelectHeight});
    // The container now ends at the box, whether the available height was more or less.
    Frame::setHeight(*containerView_, Frame::bottom(*selectView_));
}
