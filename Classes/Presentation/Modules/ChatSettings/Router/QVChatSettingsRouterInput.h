/*
 * Navigation that the group settings presenter may ask for, on top of the ways inherited from the
 * base router.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"

#include <memory>
#include <string>
#include <vector>

class QVChatsUsersModuleOutput;

class QVChatSettingsRouterInput : public virtual QVBaseRouterInput {
public:
    // After leaving the group.
    virtual void openChatsContactsModule() = 0;
    // The listed users cannot be picked; the output receives the choice.
    virtual void openChatsUsersModuleWithDisabledUsersIDsOutput(
        const std::vector<std::string>& disabledUsersIDs,
        const std::shared_ptr<QVChatsUsersModuleOutput>& output) = 0;
};
