/*
 * Builds the jobs plate from a count: a localized title and the aquamarine colour.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresPlateTableViewCellItem.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

// The count picks the whole phrase before it is localized, so each form has its own translation: 5
// takes "%i new jobs", 1 takes "%i new job".
std::string QVJobsSearchAndHiresPlateTableViewCellItem::titleForCount(uint64_t count) {
    return platform::stringWithFormat(QVLocalizedString(count > 1 ? "%i new jobs" : "%i new job"),
                                      count);
}

QVJobsSearchAndHiresPlateTableViewCellItem::QVJobsSearchAndHiresPlateTableViewCellItem(
    uint64_t count) {
    title = titleForCount(count);
    color = ApplicationColors::qv_aquaMarineColor();
}
