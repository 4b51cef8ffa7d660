/*
 * Turns chip sections into table rows. For each section it emits a spacer, a title, a cloud row
 * from the injected assembly and a closing spacer, in display order. The type steers two things
 * that must agree: which title row is made and whether the chips can be selected.
 */
#include "Classes/Presentation/Modules/TagCloud/Factories/QVTagCloudCellItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItem.h"
#include "Platform/Foundation/StringUtils.h"

namespace {

// Used above and below each cloud, so two consecutive sections are 32 points apart: 16 closing the
// first and 16 opening the second.
constexpr double kSpacerHeight = 16;

} // namespace

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVTagCloudCellItemsFactory::cellItemsWithCollectionViewSectionItemsTitleType(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems,
    const std::optional<std::string>& title, int32_t type) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows;
    // Done once, as every section repeats the same title; a missing title stays missing instead of
    // becoming empty text.
    const auto capitalized =
        title ? std::optional<std::string>(platform::capitalizedString(*title)) : std::nullopt;
    // Two sections give eight rows, one gives four, and an empty list gives none, not even a
    // title.
    for (const auto& sectionItem : sectionItems) {
        auto top = spacerTableViewCellItemWithHeight(kSpacerHeight);
        top->setColor(platform::Color::clearColor());
        rows.push_back(top);
        rows.push_back(titleItemWithTitleType(capitalized, type));
        auto cloud = QVRequired(*this, assemblyTableViewCellItemTagCloudModule,
                                "assemblyTableViewCellItemTagCloudModule")
                         .cellItemTagCloudModule();
        // Only type 1 enables selection; any other value, not just 0, leaves the chips inert,
        // matching the plain title chosen below.
        cloud->selectionEnabled = type == 1;
        cloud->sectionItem = sectionItem;
        rows.push_back(cloud);
        auto bottom = spacerTableViewCellItemWithHeight(kSpacerHeight);
        bottom->setColor(platform::Color::clearColor());
        rows.push_back(bottom);
    }
    return rows;
}

std::shared_ptr<KVBTableViewCellItemProtocol>
QVTagCloudCellItemsFactory::titleItemWithTitleType(const std::optional<std::string>& title,
                                                   int32_t type) const {
    if (type == 1) {
        auto plate = std::make_shared<QVFeedBlockPlateTableViewCellItem>();
        // The plate gets empty text when there is no title, whereas the plain row below is handed
        // the missing value as it is.
        plate->title = title.value_or("");
        plate->color = ApplicationColors::qv_darkSkyBlueColor();
        return plate;
    }
    auto row = std::make_shared<QVTagCloudTitleTableViewCellItem>();
    row->title = title;
    return row;
}
