/*
 * Builds the table row that holds a chip cloud, together with the two helpers it depends on. The
 * row definition asks the sibling definitions for a display manager and a size manager and stores
 * them in the row. The tag cloud's row factory calls the row definition once per chip section.
 */
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudBaseTableViewCellItemAssembly.h"

#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItemDataDisplayManager.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItemDataSizeManager.h"

void QVTagCloudBaseTableViewCellItemAssembly::declare() {
    accessors(&QVTagCloudBaseTableViewCellItemAssembly::cellItemTagCloudModule,
              &QVTagCloudBaseTableViewCellItemAssembly::cellItemDataDisplayManagerTagCloudModule,
              &QVTagCloudBaseTableViewCellItemAssembly::cellItemDataSizeManagerTagCloudModule);
}

std::shared_ptr<QVTagCloudBaseTableViewCellItem>
QVTagCloudBaseTableViewCellItemAssembly::cellItemTagCloudModule() {
    // Both managers are injected under the names of the row's own fields; the factory adds the
    // chip section and the selection flag afterwards, since these depend on the request.
    return define<QVTagCloudBaseTableViewCellItem>(
        "cellItemTagCloudModule",
        {{"dataDisplayManager",
          [this](auto& row) {
              row.dataDisplayManager = cellItemDataDisplayManagerTagCloudModule();
          }},
         {"dataSizeManager",
          [this](auto& row) { row.dataSizeManager = cellItemDataSizeManagerTagCloudModule(); }}});
}

std::shared_ptr<QVTagCloudBaseTableViewCellItemDataDisplayManager>
QVTagCloudBaseTableViewCellItemAssembly::cellItemDataDisplayManagerTagCloudModule() {
    // No injections: the manager is built with its defaults, as is the size manager below.
    return define<QVTagCloudBaseTableViewCellItemDataDisplayManager>(
        "cellItemDataDisplayManagerTagCloudModule");
}

std::shared_ptr<QVTagCloudBaseTableViewCellItemDataSizeManager>
QVTagCloudBaseTableViewCellItemAssembly::cellItemDataSizeManagerTagCloudModule() {
    return define<QVTagCloudBaseTableViewCellItemDataSizeManager>(
        "cellItemDataSizeManagerTagCloudModule");
}
