/*
 * Shows a title plate in a transparent, unselectable row without a separator. The plate is
 * measured again on each layout, so its size follows its current content.
 */
#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVFeedBlockPlateTableViewCell.h"

#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

QVFeedBlockPlateTableViewCell::QVFeedBlockPlateTableViewCell(platform::TableViewCellStyle style,
                                                             std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      plateView_(std::make_shared<QVPlateView>()) {
    contentView()->addSubview(plateView_);
    setSeparatorHidden(true);
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    setBackgroundColor(platform::Color::clearColor());
}

void QVFeedBlockPlateTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::Rect b = bounds();
    const platform::Size size = plateView_->sizeThatFits({b.size.width - 2 * kMargin, 0});
    // Size and centre are set separately: a plate 100 wide gets its centre at x 66, which puts its
    // left edge at 16.
    plateView_->setBounds({0, 0, size.width, size.height});
    plateView_->setCenter({kMargin + size.width / 2, b.size.height / 2});
}
