/*
 * Shows the heading of a day in the conversation, at a fixed height. The wording is worked out
 * from the clock each time a cell is configured, not when the row is made, so a row configured
 * again after midnight moves from "Today" to "Yesterday".
 */
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSeparatorTableViewCellItem.h"

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatSeparatorTableViewCell.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/TableView.h"

namespace {
constexpr int64_t kDaysOfWeek = 7;
}

std::string QVChatSeparatorTableViewCellItem::titleForDate(QVDate date, QVDate now) {
    const platform::Calendar calendar = platform::Calendar::current();
    if (calendar.isDateInSameDayAsDate(date, now)) return QVLocalizedString("Today");
    // Steps back one calendar day instead of 24 hours, which could miss the right day when the
    // clocks change.
    if (calendar.isDateInSameDayAsDate(date, calendar.dateByAddingDays(-1, now)))
        return QVLocalizedString("Yesterday");
    // Today and yesterday have already returned, so a past day counts 2 or more here and a later
    // day is negative. Seen on 10 March, 7 March gives 3 and reads "3 days ago"; 4 March gives 6,
    // the last to be counted that way; 3 March gives 7 and is written as a date.
    const int64_t days = calendar.daysBetweenDays(date, now);
    if (days < 0) return "In future. Please check your time settings.";
    if (days < kDaysOfWeek)
        return platform::stringWithFormat(QVLocalizedString("%ld days ago"), days);
    platform::DateFormatter formatter;
    formatter.setDateStyle(platform::DateFormatterStyle::Medium);
    formatter.setTimeStyle(platform::DateFormatterStyle::None);
    return formatter.stringFromDate(date);
}

std::string QVChatSeparatorTableViewCellItem::cellReuseIdentifier() const {
    return KVBClassName(typeid(QVChatSeparatorTableViewCell));
}

double QVChatSeparatorTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVChatSeparatorTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVChatSeparatorTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVChatSeparatorTableViewCell>(
        cellReuseIdentifier());
}

void QVChatSeparatorTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto separator = std::dynamic_pointer_cast<QVChatSeparatorTableViewCell>(cell);
    if (!separator) return;
    // Without a date the title is emptied, so a reused cell does not keep another day's heading.
    separator->setTitle(date ? titleForDate(*date, platform::Clock::current()->now())
                             : std::string());
}
