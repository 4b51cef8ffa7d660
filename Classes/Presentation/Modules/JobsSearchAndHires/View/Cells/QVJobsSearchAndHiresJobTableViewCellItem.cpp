/*
 * Gives a job row its second line from additionalInfo, or an empty string without an object or
 * value.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresJobTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

std::string QVJobsSearchAndHiresJobTableViewCellItem::secondLineText() const {
    return object ? object->additionalInfo.value_or("") : "";
}
