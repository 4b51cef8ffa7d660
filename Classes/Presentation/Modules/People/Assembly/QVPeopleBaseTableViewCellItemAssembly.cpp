/*
 * Builds the carousel row of a people section and the display manager that the row works with. The
 * dependency runs one way, from row to manager, so callers normally ask for the row and receive
 * the manager already attached.
 */
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleBaseTableViewCellItemAssembly.h"

#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItemDataDisplayManager.h"

void QVPeopleBaseTableViewCellItemAssembly::declare() {
    accessors(&QVPeopleBaseTableViewCellItemAssembly::cellItemPeopleModule,
              &QVPeopleBaseTableViewCellItemAssembly::cellItemDataDisplayManagerPeopleModule);
}

std::shared_ptr<QVPeopleBaseTableViewCellItem>
QVPeopleBaseTableViewCellItemAssembly::cellItemPeopleModule() {
    // The manager is injected when the row is resolved, so a caller has only the row's content
    // left to set, as the cell items factory does with sectionItem.
    return define<QVPeopleBaseTableViewCellItem>("cellItemPeopleModule",
                                                 {{"dataDisplayManager", [this](auto& row) {
                                                       row.dataDisplayManager =
                                                           cellItemDataDisplayManagerPeopleModule();
                                                   }}});
}

std::shared_ptr<QVPeopleBaseTableViewCellItemDataDisplayManager>
QVPeopleBaseTableViewCellItemAssembly::cellItemDataDisplayManagerPeopleModule() {
    // Has no injections: nothing in this definition links the manager back to its row.
    return define<QVPeopleBaseTableViewCellItemDataDisplayManager>(
        "cellItemDataDisplayManagerPeopleModule");
}
