/*
 * Supplies the last line of the row for a search-and-hire job, built from the mandate and the
 * announcement; the rest of the row comes from the base item.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentSNHInfoTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContent.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

std::string QVJobContentSNHInfoTableViewCellItem::locationText() const {
    const auto mandate = jobContent ? jobContent->getMandate() : std::nullopt;
    const auto announcement = jobContent ? jobContent->getAnnouncement() : std::nullopt;
    // The format is localized, so a translation has to keep two placeholders with the mandate
    // first.
    return platform::stringWithFormat(QVLocalizedString("Mandate : %@, Posted %@"),
                                      mandate.value_or(""), announcement.value_or(""));
}
