/*
 * Builds the searches-and-hires plate from a count: a localized title and the purple colour.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchesAndHiresPlateTableViewCellItem.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

// Singular and plural are separate localized phrases, chosen by the count: 4 takes "%i new
// searches and hires", 1 takes "%i new search and hire".
std::string QVJobsSearchesAndHiresPlateTableViewCellItem::titleForCount(uint64_t count) {
    return platform::stringWithFormat(
        QVLocalizedString(count > 1 ? "%i new searches and hires" : "%i new search and hire"),
        count);
}

QVJobsSearchesAndHiresPlateTableViewCellItem::QVJobsSearchesAndHiresPlateTableViewCellItem(
    uint64_t count) {
    title = titleForCount(count);
    color = ApplicationColors::qv_purpleColor();
}
