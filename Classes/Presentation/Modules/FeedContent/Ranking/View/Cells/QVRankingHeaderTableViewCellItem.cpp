/*
 * Fills the header cell with the ranking's name and publishing year, and registers that cell's
 * class with the table.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/Cells/QVRankingHeaderTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/Cells/QVRankingHeaderTableViewCell.h"
#include "Platform/UI/TableView.h"

#include <chrono>

void QVRankingHeaderTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto header = std::dynamic_pointer_cast<QVRankingHeaderTableViewCell>(cell);
    if (!header) return;
    header->setTitle(ranking ? ranking->name.value_or("") : "");
    // A reused cell must not keep the previous ranking's year; the year is the server's, in UTC.
    unsigned year = 0;
    if (ranking && ranking->publishDate) {
        // A calendar date is built from whole days, so the time is floored first: 2019-12-31 23:30
        // UTC still gives 2019.
        const std::chrono::year_month_day day{
            std::chrono::floor<std::chrono::days>(*ranking->publishDate)};
        year = static_cast<unsigned>(static_cast<int>(day.year()));
    }
    header->setYear(year);
}

void QVRankingHeaderTableViewCellItem::registerCellClassForTableView(
    platform::TableView& tableView) {
    // Replaces the base's plain cell under the identifier that cellForTableView dequeues;
    // configureCell would leave a plain cell unfilled.
    tableView.registerClassForCellReuseIdentifier<QVRankingHeaderTableViewCell>(
        cellReuseIdentifier());
}
