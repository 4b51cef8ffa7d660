/*
 * Assembles the settings table from the row lists of the cell items factory, giving two sections
 * in a fixed order.
 */
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

QVChatSettingsSectionItemsFactory::SectionItems
QVChatSettingsSectionItemsFactory::sectionItemsForObjectsInChatCurrentUserIDCanEditEditedMode(
    const std::vector<std::shared_ptr<QVChatMember>>& members, const std::shared_ptr<QVChat>& chat,
    const std::string& currentUserID, bool canEdit, bool editedMode) {
    auto& cells = QVRequired(*this, cellItemsFactory, "cellItemsFactory");
    auto membersSection = std::make_shared<KVBTableViewSectionItem>(
        cells.membersCellItemsFromObjectsCurrentUserIDCanEditEdited(members, currentUserID, canEdit,
                                                                    editedMode));
    // Edit mode gets an empty section rather than none, so the members stay at index 1 in both
    // modes and the number of sections does not change when the mode is switched.
    auto nameSection = editedMode ? std::make_shared<KVBTableViewSectionItem>()
                                  : std::make_shared<KVBTableViewSectionItem>(
                                        cells.changeTitleCellItemsForChatCanEdit(chat, canEdit));
    return {nameSection, membersSection};
}
