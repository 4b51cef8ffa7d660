/*
 * Opens the two screens that group settings lead to, each through a named segue and a block that
 * configures the target's module input. The contacts screen is only told that a chat was left,
 * while the users picker also gets an output through which its choice comes back to the caller.
 */
#include "Classes/Presentation/Modules/ChatSettings/Router/QVChatSettingsRouter.h"

#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsModuleInput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleInput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleOutput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"

// Lists the segues this router performs; a new one added to the router belongs here too.
std::vector<QVRouteDestination> QVChatSettingsRouter::destinations() {
    std::vector<QVRouteDestination> all;
    for (const char* segue : {QVChatSettingsRouterShowChatsUsersSegueIdentifier,
                              QVChatSettingsRouterOpenChatsContactsModuleSegueIdentifier})
        all.push_back(QVRouteDestination::bySegue(segue));
    return all;
}

void QVChatSettingsRouter::openChatsContactsModule() {
    QVModuleOpener::performSegue<QVChatsContactsModuleInput>(
        transitionHandler(), QVChatSettingsRouterOpenChatsContactsModuleSegueIdentifier,
        [](const std::shared_ptr<QVChatsContactsModuleInput>& input) {
            input->configureModuleAfterLeavingChat();
        });
}

void QVChatSettingsRouter::openChatsUsersModuleWithDisabledUsersIDsOutput(
    const std::vector<std::string>& disabledUsersIDs,
    const std::shared_ptr<QVChatsUsersModuleOutput>& output) {
    // The block captures copies of the ids and of the shared output, so it does not depend on the
    // caller's references when it runs.
    QVModuleOpener::performSegue<QVChatsUsersModuleInput>(
        transitionHandler(), QVChatSettingsRouterShowChatsUsersSegueIdentifier,
        [disabledUsersIDs, output](const std::shared_ptr<QVChatsUsersModuleInput>& input) {
            input->configureModuleWithDisabledUsersIDsShouldCreateGroupChatTitle(
                disabledUsersIDs, false, std::nullopt);
            // Returning the output connects it to the picker; the contacts segue above returns
            // nothing because no answer is expected.
            return std::static_pointer_cast<platform::ModuleOutput>(output);
        });
}
