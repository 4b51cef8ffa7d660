/*
 * Describes one big news row to the table: it registers and dequeues the cell class, measures its
 * height, fills the cell and passes on presses of the play button. Registration must come before
 * the first dequeue, and both use the same identifier. Filling is a separate step, configureCell,
 * which serves both visible cells and the shared measuring cell. A row whose feedNews is null is
 * still drawn, with its texts empty.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsBig.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigTableViewCell.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <limits>

namespace {

// Made on the first measurement, kept for the life of the process.
QVFeedNewsBigTableViewCell& feedNewsBigMeasuringCell() {
    static const auto cell = std::make_shared<QVFeedNewsBigTableViewCell>();
    return *cell;
}

} // namespace

std::string QVFeedNewsBigBaseTableViewCellItem::cellReuseIdentifier() {
    return "QVFeedNewsBigTableViewCell";
}

// Null when the row has no news, which happens when the factory was given an object of another
// type.
std::shared_ptr<QVBaseObject> QVFeedNewsBigBaseTableViewCellItem::bookmarkObject() const {
    return feedNews;
}

// Configures the shared cell and asks it for its size at the table's width, then adds 1. The cell
// derives its height from the width alone, so for a table 300 wide it answers 268 / 1.34 + 32 =
// 232 and the row becomes 233 high, whatever the length of the headline.
double QVFeedNewsBigBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    auto& cell = feedNewsBigMeasuringCell();
    configureCell(std::static_pointer_cast<platform::TableViewCell>(cell.sharedView()));
    return cell.sizeThatFits({tableView.bounds().size.width, std::numeric_limits<double>::max()})
               .height +
           1;
}

// The cell comes back unfilled; configureCell puts the content in.
std::shared_ptr<platform::TableViewCell>
QVFeedNewsBigBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFeedNewsBigBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedNewsBigTableViewCell>(
        cellReuseIdentifier());
}

// Sets each piece of content on every call, including the empty values, because a reused cell
// still carries the texts, image and button state of its previous row.
void QVFeedNewsBigBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVActionableTableViewCellItem::configureCell(cell);
    auto newsCell = std::dynamic_pointer_cast<QVFeedNewsBigTableViewCell>(cell);
    // The base class has already configured the cell at this point; a cell of another class gets
    // only that part.
    if (!newsCell) return;
    newsCell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    newsCell->titleLabel->setText(feedNews ? feedNews->title.value_or("") : "");
    newsCell->titleLabel->setTextColor(platform::Color::whiteColor());
    newsCell->titleLabel->setFont(
        platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    newsCell->sourceLabel->setText(feedNews ? feedNews->additionalInfo.value_or("") : "");
    newsCell->sourceLabel->setTextColor(platform::Color::whiteColor().withAlpha(0.7));
    newsCell->sourceLabel->setFont(platform::Font::systemFontOfSize(12));
    newsCell->mainImageView->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    // Without news the URL is nullopt, so no address from the row shown before is passed on.
    newsCell->mainImageView->setImageWithURL(feedNews ? feedNews->headerImageURL.optional()
                                                      : std::nullopt,
                                             platform::Image::imageNamed(kPlaceholderImageName));
    // The button is part of every cell, so it has to be hidden or shown again for each row. It is
    // visible only when there is news and that news has a video.
    newsCell->playButton->setHidden(!feedNews || !feedNews->hasVideo());
    // A reused cell's button reaches only the row it shows now.
    newsCell->playButton->removeTarget(nullptr, "", platform::ControlEvents::AllEvents);
    // Needs the row item to be owned by a shared_ptr already, as it is when the factory creates it
    // with make_shared.
    auto self = std::static_pointer_cast<QVFeedNewsBigBaseTableViewCellItem>(shared_from_this());
    newsCell->playButton->addTarget(
        self, "playButtonPressed:", &QVFeedNewsBigBaseTableViewCellItem::playButtonPressed,
        platform::ControlEvents::TouchUpInside);
    newsCell->setSeparatorHidden(false);
}

void QVFeedNewsBigBaseTableViewCellItem::playButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    // The block stays empty until bindRowEvents sets it, and calling an empty std::function would
    // throw.
    if (playButtonPressedBlock) playButtonPressedBlock();
}
