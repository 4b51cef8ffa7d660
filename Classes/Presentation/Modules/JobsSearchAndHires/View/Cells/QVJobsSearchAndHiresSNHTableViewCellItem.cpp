/*
 * Gives a search-and-hire row its second line from objectDescription, or an empty string without
 * an object or value.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresSNHTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

std::string QVJobsSearchAndHiresSNHTableViewCellItem::secondLineText() const {
    return object ? object->objectDescription.value_or("") : "";
}
