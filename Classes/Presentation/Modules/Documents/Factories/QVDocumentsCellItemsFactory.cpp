/*
 * Builds the list of rows for the documents section, framing the document rows with a title and
 * two spacers. For n documents it returns n + 3 rows, so an empty list still gives spacer, title
 * and spacer.
 */
#include "Classes/Presentation/Modules/Documents/Factories/QVDocumentsCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"
#include "Classes/Presentation/Modules/Documents/View/Cells/QVDocumentTableViewCellItem.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

namespace {

constexpr double kDocumentsSpacerHeight = 16;

// Makes a new item on each call, so the top and bottom spacers are separate objects.
std::shared_ptr<QVFeedSpacerTableViewCellItem> documentsSpacer() {
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = kDocumentsSpacerHeight;
    return spacer;
}

} // namespace

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVDocumentsCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVDocument>>& documents) const {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows{documentsSpacer()};
    auto title = std::make_shared<QVTagCloudTitleTableViewCellItem>();
    // Upper-cased after the lookup, so translations are capitalised too.
    title->title = platform::uppercaseString(QVLocalizedString("Protected documents"));
    rows.push_back(title);
    // Keeps the given order: document 0 becomes row 2, after the spacer and the title.
    for (const auto& document : documents) {
        auto row = std::make_shared<QVDocumentTableViewCellItem>();
        row->object = document;
        rows.push_back(row);
    }
    rows.push_back(documentsSpacer());
    return rows;
}
