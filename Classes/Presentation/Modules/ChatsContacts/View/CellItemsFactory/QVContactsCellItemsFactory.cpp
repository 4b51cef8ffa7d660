/*
 * Builds the contact rows and the optional spacer above them. Taps and invite presses run through
 * blocks that hold the contact strongly and the factory weakly, then reach whatever output the
 * factory has at that moment. As the weak reference comes from weak_from_this, the factory must
 * already be owned by a shared_ptr.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItemsFactory/QVContactsCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVContactTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewOutput.h"
#include "Platform/UI/TableView.h"

std::shared_ptr<KVBTableViewCellItem>
QVContactsCellItemsFactory::cellItemForObject(const std::shared_ptr<QVServerContact>& contact) {
    auto item = std::make_shared<QVContactTableViewCellItem>();
    std::weak_ptr<QVContactsCellItemsFactory> weak = weak_from_this();
    item->itemDidSelectBlock = [weak, contact](platform::TableView& tableView,
                                               const platform::IndexPath& indexPath) {
        // Done before the factory is looked up, so the highlight clears even when no one is left
        // to report to.
        tableView.deselectRowAtIndexPathAnimated(indexPath, true);
        auto factory = weak.lock();
        if (factory && factory->output) factory->output->didSelectContact(contact);
    };
    item->inviteButtonPressedBlock = [weak, contact] {
        auto factory = weak.lock();
        if (factory && factory->output) factory->output->didTriggerInviteEventForContact(contact);
    };
    item->object = contact;
    return item;
}

std::shared_ptr<KVBTableViewCellItem>
QVContactsCellItemsFactory::topOffsetCellItemWithOffset(double offset) const {
    // The null result means no spacer row, and callers must check for it.
    if (offset <= 0) return nullptr;
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = offset;
    return spacer;
}
