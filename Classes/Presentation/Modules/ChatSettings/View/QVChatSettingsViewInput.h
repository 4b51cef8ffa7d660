/*
 * Sets out what the settings screen can be told to do. Rows, bar button and editing state are
 * changed by separate calls, so a full switch of mode takes one of each.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <string>
#include <vector>

class QVChat;
class QVChatMember;

// The virtual base lets an implementing class that also reaches QVBaseViewInput virtually by
// another path hold it just once.
class QVChatSettingsViewInput : public virtual QVBaseViewInput {
public:
    using Members = std::vector<std::shared_ptr<QVChatMember>>;

    // Comes first, as it creates the views the other calls work on.
    virtual void setupInitialState() = 0;
    // Every row again, in normal mode; editable only with the flag.
    virtual void displayChatMembersFromChatCurrentUserIDCanEdit(const Members& members,
                                                                const std::shared_ptr<QVChat>& chat,
                                                                const std::string& currentUserID,
                                                                bool canEdit) = 0;
    // Every row again, editable, for edit mode or normal mode.
    virtual void displayChatMembersFromChatCurrentUserIDEditedMode(
        const Members& members, const std::shared_ptr<QVChat>& chat,
        const std::string& currentUserID, bool editedMode) = 0;
    // Blocks the screen until hideLoading is called.
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void showEditButton() = 0;
    virtual void showDoneButton() = 0;
    virtual void enableEditMode() = 0;
    virtual void disableEditMode() = 0;
};
