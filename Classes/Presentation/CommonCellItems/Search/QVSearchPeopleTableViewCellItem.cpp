/*
 * Supplies the table with the height, the cell and the content of a person's search row.
 * Registering and dequeuing share one reuse identifier, so registerCellForTableView has to run
 * before cellForTableView, and configureCell then fills the cell from searchObject.
 */
#include "Classes/Presentation/CommonCellItems/Search/QVSearchPeopleTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchPeopleTableViewCell.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

double QVSearchPeopleTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVSearchPeopleTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVSearchPeopleTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVSearchPeopleTableViewCell>(
        cellReuseIdentifier());
}

void QVSearchPeopleTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A null cell or one of another class is left untouched.
    auto row = std::dynamic_pointer_cast<QVSearchPeopleTableViewCell>(cell);
    if (!row) return;
    row->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // A missing object or title yields an empty string, which also clears the text a reused cell
    // still holds from its previous row.
    row->titleLabel->setText(searchObject ? searchObject->getSearchTitle().value_or("") : "");
    row->subtitleLabel->setText(searchObject ? searchObject->getSearchDescription().value_or("")
                                             : "");
    row->photoView->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    // Without an object the URL is nullopt, and the loading icon is still passed along.
    row->photoView->setImageWithURL(searchObject ? searchObject->getSearchImageURL().optional()
                                                 : std::nullopt,
                                    platform::Image::imageNamed("iconLoadingProfile"));
    row->setSeparatorHidden(false);
    // The labels are sized from their text during layout, so new texts need a new pass.
    row->setNeedsLayout();
}
