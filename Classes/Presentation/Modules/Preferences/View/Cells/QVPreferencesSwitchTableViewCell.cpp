/*
 * Builds a row with a sentence on the left and a switch on the right, where the table's selection
 * is what moves the switch. Layout places the switch first and gives the sentence the width that
 * is left. The row height is then read from the sentence's bottom edge, so it holds for the last
 * layout.
 */
#include "Classes/Presentation/Modules/Preferences/View/Cells/QVPreferencesSwitchTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Switch.h"

#include <algorithm>

QVPreferencesSwitchTableViewCell::QVPreferencesSwitchTableViewCell(platform::TableViewCellStyle,
                                                                   std::string reuseIdentifier)
    : QVBaseTableViewCell(platform::TableViewCellStyle::Subtitle, std::move(reuseIdentifier)),
      switchView_(std::make_shared<platform::Switch>()) {
    setSeparatorHidden(false);
    textLabel()->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Regular));
    textLabel()->setTextColor(platform::Color::blackColor());
    textLabel()->setNumberOfLines(2);
    switchView_->setOnTintColor(ApplicationColors::qv_darkSkyBlueColor());
    // Touches must reach the row: a switch flipped by hand would disagree with the row's
    // selection, which carries the state.
    switchView_->setUserInteractionEnabled(false);
    contentView()->addSubview(switchView_);
}

// With a text 40 high under the top inset of 12, the label ends at 52 and the result is 52 + 12 =
// 64.
double QVPreferencesSwitchTableViewCell::cellHeight() {
    return Frame::bottom(*textLabel()) + contentInsets().bottom;
}

void QVPreferencesSwitchTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    QVBaseTableViewCell::setSelectedAnimated(selected, animated);
    // A highlighted row shows the switch on even while it is not selected; it shows off when
    // neither holds.
    switchView_->setOn(selected || isHighlighted(), true);
}

void QVPreferencesSwitchTableViewCell::layoutSubviews() {
    // The base layout runs first so that the frames set below are the ones that stay.
    QVBaseTableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    const platform::EdgeInsets insets = contentInsets();
    Frame::centerVerticaly(*switchView_);
    Frame::setRightForFixedWidth(*switchView_, content.width - insets.right);
    auto label = textLabel();
    // The sentence ends 16 before the switch. For a switch starting at x = 253 the width is 253 -
    // 16 - 16 = 221; the max keeps a very narrow cell from giving a negative size.
    const platform::Rect room = {insets.left, insets.top,
                                 std::max(0.0, Frame::left(*switchView_) - 16 - insets.left),
                                 std::max(0.0, content.height - insets.bottom - insets.top)};
    label->setFrame(room);
    const platform::Size fitted = label->sizeThatFits(room.size);
    // Width is capped to the room but height is not, so cellHeight reports what the text needs,
    // not what the cell happens to have.
    Frame::setSize(*label, {std::min(fitted.width, room.size.width), fitted.height});
}
