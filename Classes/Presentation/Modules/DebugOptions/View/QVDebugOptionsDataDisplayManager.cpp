/*
 * Puts the debug option rows into a table and passes row selections on to the presenter.
 * displayObjectsInTableView gets its sections from the section factory, and the didSelect methods
 * forward one to one to the output, doing nothing while it is null.
 */
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsDataDisplayManager.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsViewOutput.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

void QVDebugOptionsDataDisplayManager::displayObjectsInTableView(
    const std::vector<std::any>& objects, const std::shared_ptr<platform::TableView>& tableView) {
    // Made on the first call and bound to that call's table; later calls keep this manager and
    // only set its sections.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    // The factory has to be set before the first display, since it is used through QVRequired.
    tableViewManager_->setSectionItems(QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                                           .sectionItemsForObjects(objects));
}

void QVDebugOptionsDataDisplayManager::didSelectTestFeedData() {
    if (output) output->didSelectTestFeedData();
}

void QVDebugOptionsDataDisplayManager::didSelectLiveFeedData() {
    if (output) output->didSelectLiveFeedData();
}

void QVDebugOptionsDataDisplayManager::didSelectActualVersion() {
    if (output) output->didSelectActualVersion();
}

void QVDebugOptionsDataDisplayManager::didSelectVersionUpdateRequired() {
    if (output) output->didSelectVersionUpdateRequired();
}

void QVDebugOptionsDataDisplayManager::didSelectVersionUpdateAvailable() {
    if (output) output->didSelectVersionUpdateAvailable();
}
