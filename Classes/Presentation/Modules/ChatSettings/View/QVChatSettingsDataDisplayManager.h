/*
 * Declares the link between the settings screen, the item factories and the listener for row
 * events. Calls go down from the screen to the section items factory, and events come back up
 * through the overridden input methods.
 */
#pragma once

#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsDataDisplayManagerInput.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ScrollViewDelegate;
class TableView;
} // namespace platform

class KVBTableViewManager;
class QVChat;
class QVChatSettingsSectionItemsFactory;
class QVChatSettingsViewOutput;

// Serves the two sections of group settings to the table and passes the row events on to the
// presenter. The first display reloads; switching modes fades both sections. Main thread only.
class QVChatSettingsDataDisplayManager final : public QVChatSettingsDataDisplayManagerInput {
public:
    using Members = std::vector<std::shared_ptr<QVChatMember>>;

    // Held strongly, so an output that owns this manager, directly or through the screen, forms a
    // cycle that someone has to break.
    std::shared_ptr<QVChatSettingsViewOutput> output;
    // Must be set before any rows are displayed, as each display asks it for sections.
    std::shared_ptr<QVChatSettingsSectionItemsFactory> sectionItemsFactory;

    // Null until the first display.
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    // Has to run before the two mode switches and before setScrollDelegate, which have no effect
    // without the table manager it creates.
    void displayObjectsForChatInTableViewCurrentUserIDCanEdit(
        const Members& members, const std::shared_ptr<QVChat>& chat,
        const std::shared_ptr<platform::TableView>& tableView, const std::string& currentUserID,
        bool canEdit);
    void hideAllButRemovableChatMembersFromMembersInChatCurrentUserID(
        const Members& members, const std::shared_ptr<QVChat>& chat,
        const std::string& currentUserID);
    void showAllChatMembersFromChatCurrentUserID(const Members& members,
                                                 const std::shared_ptr<QVChat>& chat,
                                                 const std::string& currentUserID);
    void setScrollDelegate(const std::shared_ptr<platform::ScrollViewDelegate>& delegate);

    void didSelectCellWithObject(const std::shared_ptr<QVChatMember>& member) override;
    void didTriggerTextFieldReturnWithValue(const std::string& value) override;
    void didTriggerAddPerson() override;
    void didTriggerDeleteMember(const std::shared_ptr<QVChatMember>& member) override;

private:
    // Rebuilds both sections for the given mode and fades them in over the old ones.
    void replaceSections(const Members& members, const std::shared_ptr<QVChat>& chat,
                         const std::string& currentUserID, bool editedMode);

    // Its presence also marks that a first display has happened.
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
