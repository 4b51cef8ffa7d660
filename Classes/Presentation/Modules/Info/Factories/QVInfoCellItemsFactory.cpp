/*
 * Turns name and value pairs into the rows of one section, framed by a heading and spacers. Only
 * the row items are made here; the cells and the tap handling come later, from the items and the
 * display manager.
 */
#include "Classes/Presentation/Modules/Info/Factories/QVInfoCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"
#include "Classes/Presentation/Modules/Info/View/Cells/QVInfoTableViewCellItem.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

namespace {

constexpr double kInfoSpacerHeight = 16;

// Makes a new item on each call, so the top and bottom spacers are separate rows.
std::shared_ptr<QVFeedSpacerTableViewCellItem> infoSpacer() {
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = kInfoSpacerHeight;
    return spacer;
}

} // namespace

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVInfoCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVInfo>>& pairs) const {
    // The fixed rows appear even without pairs: an empty list gives 3 rows, two pairs give 1 + 1 +
    // 2 + 1 = 5.
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows{infoSpacer()};
    auto title = std::make_shared<QVTagCloudTitleTableViewCellItem>();
    // Uppercased after the lookup, so the key keeps its own spelling and the translated text is
    // what changes case.
    title->title = platform::uppercaseString(QVLocalizedString("Additional info"));
    rows.push_back(title);
    for (const auto& pair : pairs) {
        auto row = std::make_shared<QVInfoTableViewCellItem>();
        // The row shares the pair instead of copying it; a null pair still gets a row, which shows
        // two empty texts.
        row->object = pair;
        rows.push_back(row);
    }
    rows.push_back(infoSpacer());
    return rows;
}
