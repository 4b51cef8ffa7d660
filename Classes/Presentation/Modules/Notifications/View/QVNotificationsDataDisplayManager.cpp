#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsDataDisplayManager.h"

#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewOutput.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

bool QVNotificationsDataDisplayManager::hasObjects() const {
    if (!tableViewManager_) return false;
    for (const auto& section : tableViewManager_->sectionItems()) {
        if (!section->cellItems().empty()) return true;
    }
    return false;
}

void QVNotificationsDataDisplayManager::displayObjectsInTableView(
    const Notifications& objects, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    tableViewManager_->setScrollDelegate(tableViewManagerScrollDelegate);
    if (sectionItemsFactory)
        tableViewManager_->setSectionItems(sectionItemsFactory->sectionItemsForObjects(objects));
}

void QVNotificationsDataDisplayManager::insertObjectsAtSection(const Notifications& objects,
                                                               int64_t section) {
    if (objects.empty() || !tableViewManager_ || !sectionItemsFactory) return;
    tableViewManager_->insertSectionItemsAtIndexesWithRowAnimation(
        sectionItemsFactory->sectionItemsForObjects(objects), {section},
        platform::TableViewRowAnimation::Automatic);
}

void QVNotificationsDataDisplayManager::appendObjects(const Notifications& objects) {
    if (!tableViewManager_) return;
    insertObjectsAtSection(objects, static_cast<int64_t>(tableViewManager_->sectionItems().size()));
}

void QVNotificationsDataDisplayManager::prependObjects(const Notifications& objects) {
    insertObjectsAtSection(objects, 0);
}

void QVNotificationsDataDisplayManager::scrollToObjectAtScrollPosition(
    const std::shared_ptr<QVBaseObject>& object, platform::TableViewScrollPosition position) {
    if (!tableViewManager_ || !sectionItemsFactory) return;
    auto [row, section] = sectionItemsFactory->existingCellItemWithContentObjectInSectionItems(
        object, tableViewManager_->sectionItems());
    if (row && section)
        tableViewManager_->scrollToCellItemInSectionItemAtScrollPositionAnimated(row, section,
                                                                                 position, true);
}

void QVNotificationsDataDisplayManager::didSelectCellWithObject(
    const std::shared_ptr<QVNotification>& object) {
    if (output) output->didSelectNotificationObject(object);
}

void QVNotificationsDataDisplayManager::didDeleteCellWithObject(
    const std::shared_ptr<QVNotification>& object) {
    if (output) output->didDeleteNotificationObject(object);
}

void QVNotificationsDataDisplayManager::didSelectProfileWithUniqueID(const std::string& uniqueID) {
    if (output) output->didSelectProfileWithUniqueID(uniqueID);
}
