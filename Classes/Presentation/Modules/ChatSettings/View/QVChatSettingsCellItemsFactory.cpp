/*
 * Turns a chat and its members into row items for the table and wires their callbacks. One method
 * builds the rows around the group name, the other builds one row for each member that qualifies.
 * A tap, a return key or a delete travels from the row's block through a weak pointer to the
 * factory, and from there to whatever its output points to at that moment. If either is gone, the
 * event is dropped.
 */
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextFieldTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatSettings/View/CellItems/QVChatSettingsAddPersonTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatSettings/View/CellItems/QVChatSettingsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsDataDisplayManagerInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/TableView.h"

QVChatSettingsCellItemsFactory::CellItems
QVChatSettingsCellItemsFactory::changeTitleCellItemsForChatCanEdit(
    const std::shared_ptr<QVChat>& chat, bool canEdit) {
    // Blocks hold the factory weakly, so rows that outlive it do not keep it alive. The factory
    // must be owned by a shared_ptr, or this pointer is empty and the blocks reach nobody.
    std::weak_ptr<QVChatSettingsCellItemsFactory> weak = weak_from_this();
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = kSpacerHeight;

    auto name = std::make_shared<QVAccountEditTextFieldTableViewCellItem>();
    name->title = QVLocalizedString("Group name");
    // A missing chat and a chat without a display name both give an empty field.
    name->value = chat ? chat->displayName.value_or("") : std::string();
    name->requiresValue = true;
    name->canEdit = canEdit;
    name->additionalBottomGap = kNameBottomGap;
    name->returnKeyPressedBlock = [weak](const std::string& value) {
        auto self = weak.lock();
        if (auto target = self ? self->receiver() : nullptr)
            target->didTriggerTextFieldReturnWithValue(value);
    };
    CellItems items{spacer, name};
    // Without edit rights the list ends here with two items; otherwise "Add person" becomes the
    // third.
    if (!canEdit) return items;

    auto addPerson = std::make_shared<QVChatSettingsAddPersonTableViewCellItem>();
    addPerson->itemDidSelectBlock = [weak](platform::TableView& tableView,
                                           const platform::IndexPath& indexPath) {
        // Clears the highlight first, so it goes away even when nobody receives the event.
        tableView.deselectRowAtIndexPathAnimated(indexPath, true);
        auto self = weak.lock();
        if (auto target = self ? self->receiver() : nullptr) target->didTriggerAddPerson();
    };
    items.push_back(addPerson);
    return items;
}

QVChatSettingsCellItemsFactory::CellItems
QVChatSettingsCellItemsFactory::membersCellItemsFromObjectsCurrentUserIDCanEditEdited(
    const Members& members, const std::string& currentUserID, bool canEdit, bool edited) {
    std::weak_ptr<QVChatSettingsCellItemsFactory> weak = weak_from_this();
    CellItems items;
    for (const auto& member : members) {
        if (!member) continue;
        auto row = std::make_shared<QVChatSettingsBaseTableViewCellItem>();
        row->chatMember = member;
        // With current user "7", members "7" and "9" and canEdit true, only "9" is editable. In
        // edit mode "7" is then skipped, and with canEdit false edit mode yields no rows at all.
        row->canEdit = member->uniqueID != currentUserID && canEdit;
        if (edited && !row->canEdit) continue;
        // The block owns a reference to its member, so the object stays valid for as long as the
        // row does, whatever happens to the list passed in.
        row->itemDidSelectBlock = [weak, member](platform::TableView& tableView,
                                                 const platform::IndexPath& indexPath) {
            tableView.deselectRowAtIndexPathAnimated(indexPath, true);
            auto self = weak.lock();
            if (auto target = self ? self->receiver() : nullptr)
                target->didSelectCellWithObject(member);
        };
        // The output is only told about the request; the row stays in place until the rows are
        // supplied again.
        row->itemDidDeleteBlock = [weak, member](platform::TableView&, const platform::IndexPath&) {
            auto self = weak.lock();
            if (auto target = self ? self->receiver() : nullptr)
                target->didTriggerDeleteMember(member);
        };
        items.push_back(row);
    }
    return items;
}
