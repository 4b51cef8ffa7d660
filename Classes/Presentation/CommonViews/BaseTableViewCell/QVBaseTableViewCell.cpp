/*
 * Draws an optional separator line along the bottom of a swipeable cell's content. The line starts
 * hidden, matching the initial value of separatorHidden_, and setSeparatorHidden changes both
 * together.
 */
#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"

QVBaseTableViewCell::QVBaseTableViewCell(platform::TableViewCellStyle style,
                                         std::string reuseIdentifier)
    : QVSwipeableTableViewCell(style, std::move(reuseIdentifier)),
      separatorView_(std::make_shared<platform::View>()) {
    separatorView_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    separatorView_->setHidden(true);
    contentView()->addSubview(separatorView_);
}

void QVBaseTableViewCell::setSeparatorHidden(bool hidden) {
    separatorHidden_ = hidden;
    separatorView_->setHidden(hidden);
}

void QVBaseTableViewCell::layoutSubviews() {
    QVSwipeableTableViewCell::layoutSubviews();
    // A content of 320 by 54 with side insets of 16 gives a line at x 16, y 53, 288 wide and 1
    // high.
    const platform::Rect content = contentView()->bounds();
    separatorView_->setFrame({separatorInsets.left, content.size.height - 1,
                              content.size.width - separatorInsets.left - separatorInsets.right,
                              1});
}
