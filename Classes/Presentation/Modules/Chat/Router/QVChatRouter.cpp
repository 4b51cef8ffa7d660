/*
 * Carries out the chat screen's navigation by performing named segues through QVModuleOpener. Each
 * opening method passes a closure that receives the new module's input, configures it where needed
 * and, for search and the users picker, returns the output that will get the results. Profiles and
 * feed objects go to the base router instead.
 */
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouter.h"

#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsModuleInput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleInput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/QVSearchMainModuleOutput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Navigation/TransitionHandler.h"

std::vector<QVRouteDestination> QVChatRouter::destinations() {
    std::vector<QVRouteDestination> all;
    // These are the same identifiers the opening methods below perform, so a new segue belongs in
    // both places.
    for (const char* segue :
         {QVChatRouterShowSearchSegueIdentifier, QVChatRouterShowSettingsSegueIdentifier,
          QVChatRouterShowChatsUsersSegueIdentifier, QVChatRouterShowChatSegueIdentifier})
        all.push_back(QVRouteDestination::bySegue(segue));
    return all;
}

void QVChatRouter::closeChatAnimated(bool animated) {
    // With no transition handler, closing silently does nothing.
    if (auto handler = transitionHandler()) handler->closeCurrentModule(animated);
}

void QVChatRouter::openSearchWithOutput(const std::shared_ptr<QVSearchMainModuleOutput>& output) {
    QVModuleOpener::performSegue(transitionHandler(), QVChatRouterShowSearchSegueIdentifier,
                                 [output](const std::shared_ptr<platform::ModuleInput>&) {
                                     // Search needs no configuration, so its input is ignored and
                                     // only the output is handed back; the closure's copy keeps
                                     // that output alive until the closure is destroyed.
                                     return std::static_pointer_cast<platform::ModuleOutput>(
                                         output);
                                 });
}

void QVChatRouter::showSettingsModuleForChat(const std::shared_ptr<QVChat>& chat) {
    QVModuleOpener::performSegue<QVChatSettingsModuleInput>(
        transitionHandler(), QVChatRouterShowSettingsSegueIdentifier,
        [chat](const std::shared_ptr<QVChatSettingsModuleInput>& input) {
            input->configureModuleWithChat(chat);
        });
}

void QVChatRouter::openChatsUsersWithSelectedUserIDOutput(
    const std::optional<std::string>& userID,
    const std::shared_ptr<QVChatsUsersModuleOutput>& output) {
    QVModuleOpener::performSegue<QVChatsUsersModuleInput>(
        transitionHandler(), QVChatRouterShowChatsUsersSegueIdentifier,
        [userID, output](const std::shared_ptr<QVChatsUsersModuleInput>& input) {
            std::optional<QVChatsUsersModuleInput::IDs> selected;
            // For userID "42" the picker receives a list holding just "42"; without an ID it
            // receives nullopt, not an empty list.
            if (userID) selected = QVChatsUsersModuleInput::IDs{*userID};
            input->configureModuleWithSelectedUsersIDsShouldCreateGroupChatTitle(
                selected, true, QVLocalizedString("Create group"));
            return std::static_pointer_cast<platform::ModuleOutput>(output);
        });
}

void QVChatRouter::openChat(const std::shared_ptr<QVChat>& chat) {
    QVModuleOpener::performSegue<QVChatModuleInput>(
        transitionHandler(), QVChatRouterShowChatSegueIdentifier,
        [chat](const std::shared_ptr<QVChatModuleInput>& input) {
            // The new chat is configured as modal however the current one was opened.
            input->configureModuleWithChatModally(chat, true);
        });
}

void QVChatRouter::showPeople(const std::shared_ptr<QVFeedPeople>& people) {
    // The qualified name matters: a plain showPeople(people) would call this override again
    // without end.
    QVBaseRouter::showPeople(people);
}

void QVChatRouter::showFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) {
    // Qualified for the same reason as in showPeople.
    QVBaseRouter::showFeedObject(feedObject);
}
