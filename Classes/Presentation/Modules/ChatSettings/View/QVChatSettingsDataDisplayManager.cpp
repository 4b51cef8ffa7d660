/*
 * Feeds the section items into a table manager and hands the row events to the output. The first
 * display creates the table manager, and the mode switches and the scroll delegate do nothing
 * until it exists. Sections are built from scratch on each call by the section items factory;
 * nothing is cached here except the table manager itself.
 */
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsDataDisplayManager.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewOutput.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

void QVChatSettingsDataDisplayManager::displayObjectsForChatInTableViewCurrentUserIDCanEdit(
    const Members& members, const std::shared_ptr<QVChat>& chat,
    const std::shared_ptr<platform::TableView>& tableView, const std::string& currentUserID,
    bool canEdit) {
    // Bound once to the first table passed in; later calls reuse it and do not look at the
    // tableView argument.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    tableViewManager_->setSectionItems(
        QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
            .sectionItemsForObjectsInChatCurrentUserIDCanEditEditedMode(
                members, chat, currentUserID, canEdit, false));
}

// Common path of both mode switches. It differs from the first display in that it swaps the
// existing sections with an animation instead of setting them.
void QVChatSettingsDataDisplayManager::replaceSections(const Members& members,
                                                       const std::shared_ptr<QVChat>& chat,
                                                       const std::string& currentUserID,
                                                       bool editedMode) {
    // There is nothing to replace before the first display has created the manager.
    if (!tableViewManager_) return;
    // Edit rights are passed as true, so callers should come here only for a chat the user may
    // edit.
    auto sections = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                        .sectionItemsForObjectsInChatCurrentUserIDCanEditEditedMode(
                            members, chat, currentUserID, true, editedMode);
    // Covers each section now in the table, for example {0, 1} for two sections, so the new list
    // takes the place of the whole old one.
    KVBTableViewManager::IndexSet indexes;
    for (int64_t index = 0; index < static_cast<int64_t>(tableViewManager_->sectionItems().size());
         ++index)
        indexes.insert(index);
    tableViewManager_->replaceSectionItemsAtIndexesWithSectionItemsRowAnimation(
        indexes, std::move(sections), platform::TableViewRowAnimation::Fade);
}

void QVChatSettingsDataDisplayManager::hideAllButRemovableChatMembersFromMembersInChatCurrentUserID(
    const Members& members, const std::shared_ptr<QVChat>& chat, const std::string& currentUserID) {
    replaceSections(members, chat, currentUserID, true);
}

void QVChatSettingsDataDisplayManager::showAllChatMembersFromChatCurrentUserID(
    const Members& members, const std::shared_ptr<QVChat>& chat, const std::string& currentUserID) {
    replaceSections(members, chat, currentUserID, false);
}

void QVChatSettingsDataDisplayManager::setScrollDelegate(
    const std::shared_ptr<platform::ScrollViewDelegate>& delegate) {
    // A delegate given before the first display is dropped, not remembered, so it has to be set
    // after displaying.
    if (tableViewManager_) tableViewManager_->setScrollDelegate(delegate);
}

void QVChatSettingsDataDisplayManager::didSelectCellWithObject(
    const std::shared_ptr<QVChatMember>& member) {
    // Here and in the three methods below, an event without an output is ignored.
    if (output) output->didSelectChatMember(member);
}

void QVChatSettingsDataDisplayManager::didTriggerTextFieldReturnWithValue(
    const std::string& value) {
    if (output) output->didTriggerChangeTitleWithTitle(value);
}

void QVChatSettingsDataDisplayManager::didTriggerAddPerson() {
    if (output) output->didTriggerAddPersonEvent();
}

void QVChatSettingsDataDisplayManager::didTriggerDeleteMember(
    const std::shared_ptr<QVChatMember>& member) {
    if (output) output->didTriggerDeleteMember(member);
}
