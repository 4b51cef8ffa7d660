/*
 * Builds the rows that describe the firm itself.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/Cells/QVFirmContentMainInfoTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFirmContentCellItemsFactory::cellItemsForFirm(const std::shared_ptr<QVFirm>& firm) {
    auto header = std::make_shared<QVFirmContentMainInfoTableViewCellItem>();
    // The header row is made even for a null firm, so the list is never empty.
    header->firm = firm;
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items{header};
    // Tests the firm, then the optional, then the text: an about of "" gives the header alone,
    // while a real text gives three rows.
    if (firm && firm->about && !firm->about->empty()) {
        auto about = std::make_shared<QVExpandableTextViewCellItem>();
        about->text = *firm->about;
        items.push_back(about);
        items.push_back(spacerTableViewCellItemWithHeight(kSpacerHeight));
    }
    return items;
}
