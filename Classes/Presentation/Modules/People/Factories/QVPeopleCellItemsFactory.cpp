/*
 * Lays out the table rows of a people section around ready-made carousel contents. For each
 * collection section it emits the same five rows in a fixed order, taking the carousel row from
 * the injected assembly and the header from a choice by type. The rows come back as one flat list,
 * which the section items factory wraps into a table section.
 */
#include "Classes/Presentation/Modules/People/Factories/QVPeopleCellItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVFeedPeoplePlateTableViewCellItem.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItem.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

#include <array>

using CellItem = QVPeopleCellItemsFactory::CellItem;

std::vector<CellItem> QVPeopleCellItemsFactory::cellItemsWithObjectsCount(
    size_t peopleCount,
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& collectionSectionItems,
    const std::optional<std::string>& title, int64_t type) {
    std::vector<CellItem> items;
    // Each pass adds five rows, so one carousel gives 5 rows and two give 10, with two 16-point
    // spacers meeting between them. An empty list gives no rows at all, not even a header, and
    // never touches the row assembly.
    for (const auto& collectionSection : collectionSectionItems) {
        items.push_back(spacerTableViewCellItemWithHeight(kOuterSpacerHeight));
        items.push_back(topCellItemBasedOnType(type, title, peopleCount));
        items.push_back(spacerTableViewCellItemWithHeight(kHeaderSpacerHeight));
        auto carousel = QVRequired(*this, assemblyTableViewCellItemPeopleModule,
                                   "assemblyTableViewCellItemPeopleModule")
                            .cellItemPeopleModule();
        // The row arrives without content; this attaches the cards it is to show.
        carousel->sectionItem = collectionSection;
        items.push_back(carousel);
        items.push_back(spacerTableViewCellItemWithHeight(kOuterSpacerHeight));
    }
    return items;
}

CellItem QVPeopleCellItemsFactory::topCellItemBasedOnType(int64_t type,
                                                          const std::optional<std::string>& title,
                                                          size_t peopleCount) {
    // The order matters: the title for a type sits at index type - 1, so type 1 gives "Mutual
    // contact" and type 4 gives "Syndicate follower". Adding a title at the end extends the
    // accepted range by itself, since the check below uses the array's size.
    static const std::array<const char*, 4> kTitles{"Mutual contact", "Team member",
                                                    "Syndicate lead", "Syndicate follower"};
    // Checked before the subtraction and the cast to size_t, which would turn type 0 into a huge
    // index. Types 0, 5 and negative ones all get the plate, which shows no count; without a title
    // it keeps its own default.
    if (type < 1 || type > static_cast<int64_t>(kTitles.size())) {
        auto plate = std::make_shared<QVFeedPeoplePlateTableViewCellItem>();
        if (title) plate->title = *title;
        return plate;
    }
    auto row = std::make_shared<QVTagCloudTitleTableViewCellItem>();
    // The text is localized first and uppercased afterwards, because the lookup needs the key
    // exactly as written in the table.
    row->title =
        platform::uppercaseString(QVLocalizedString(kTitles[static_cast<size_t>(type - 1)]));
    row->count = static_cast<int64_t>(peopleCount);
    return row;
}
