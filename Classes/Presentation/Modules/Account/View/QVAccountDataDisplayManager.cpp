/*
 * Connects three parties: it has the section factory build rows from users, gives them to the
 * table manager and forwards the rows' events to the output. Forwarding is one to one and does
 * nothing without an output. displayObjectsInTableView has to run first, because it creates the
 * table manager that setScrollViewDelegate needs.
 */
#include "Classes/Presentation/Modules/Account/View/QVAccountDataDisplayManager.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewOutput.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

void QVAccountDataDisplayManager::displayObjectsInTableView(
    const std::vector<std::shared_ptr<QVUser>>& objects,
    const std::shared_ptr<platform::TableView>& tableView) {
    // The manager is made once and stays bound to the table of the first call; a different table
    // passed later is not picked up.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    // Building the rows calls back into formattedPhoneNumber when a user has a phone number, so
    // the output should be set before this.
    tableViewManager_->setSectionItems(QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                                           .sectionItemsForObjects(objects));
}

void QVAccountDataDisplayManager::setScrollViewDelegate(
    const std::shared_ptr<platform::ScrollViewDelegate>& delegate) {
    // Before the first display there is no manager, and the delegate is dropped, not kept for
    // later.
    if (tableViewManager_) tableViewManager_->setScrollDelegate(delegate);
}

void QVAccountDataDisplayManager::didRequestFirmWithUniqueID(
    const std::optional<std::string>& uniqueID) {
    if (output) output->didRequestFirmWithUniqueID(uniqueID);
}
void QVAccountDataDisplayManager::didSelectEditProfile() {
    if (output) output->didSelectEditProfile();
}
void QVAccountDataDisplayManager::didSelectManageInterests() {
    if (output) output->didSelectManageInterests();
}
void QVAccountDataDisplayManager::didSelectPreferences() {
    if (output) output->didSelectPreferences();
}
void QVAccountDataDisplayManager::didSelectChangePassword() {
    if (output) output->didSelectChangePassword();
}
void QVAccountDataDisplayManager::didSelectAttachPhoneNumber() {
    if (output) output->didSelectAttachPhoneNumber();
}
void QVAccountDataDisplayManager::didSelectChangePhoneNumber() {
    if (output) output->didSelectChangePhoneNumber();
}
void QVAccountDataDisplayManager::didSelectAbout() {
    if (output) output->didSelectAbout();
}
void QVAccountDataDisplayManager::didSelectTermsOfService() {
    if (output) output->didSelectTermsOfService();
}
void QVAccountDataDisplayManager::didSelectPrivacyPolicy() {
    if (output) output->didSelectPrivacyPolicy();
}
void QVAccountDataDisplayManager::didSelectFeedback() {
    if (output) output->didSelectFeedback();
}
void QVAccountDataDisplayManager::didSelectLogout() {
    if (output) output->didSelectLogout();
}
std::optional<std::string>
QVAccountDataDisplayManager::formattedPhoneNumber(const std::string& number) {
    // Unlike the events this one returns an answer, and nullopt makes the phone row appear without
    // a value.
    return output ? output->formattedPhoneNumber(number) : std::nullopt;
}
