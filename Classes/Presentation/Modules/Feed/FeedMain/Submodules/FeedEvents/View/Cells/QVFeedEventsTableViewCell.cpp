/*
 * Places a single event card inside a table row and works out the height that row needs. The
 * height and the layout use the same insets, so a row of the computed height gives the card its
 * intended proportions.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/Cells/QVFeedEventsTableViewCell.h"

#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVEventView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVFeedEventsTableViewCell::QVFeedEventsTableViewCell(platform::TableViewCellStyle style,
                                                     std::string reuseIdentifier)
    : QVFeedBaseTableViewCell(style, std::move(reuseIdentifier)),
      eventView_(QVEventView::create()) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(eventView_);
}

double QVFeedEventsTableViewCell::cellHeight() const {
    // At a width of 332 the card is 332 - 32 = 300 wide and 300 / 0.75 = 400 high, which makes the
    // row 416 high.
    return (bounds().size.width - 2 * kSideInset) / kCardAspect + 2 * kVerticalInset;
}

void QVFeedEventsTableViewCell::layoutSubviews() {
    QVFeedBaseTableViewCell::layoutSubviews();
    const platform::Rect content = contentView()->bounds();
    // The size is clamped because a cell may be laid out before it has a real size: a content
    // width of 20 would otherwise give -12.
    eventView_->setFrame({kSideInset, kVerticalInset,
                          std::max(0.0, content.size.width - 2 * kSideInset),
                          std::max(0.0, content.size.height - 2 * kVerticalInset)});
}
