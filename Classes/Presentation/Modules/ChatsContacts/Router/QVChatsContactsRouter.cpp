/*
 * Carries out the navigation of the chat list: leaving it, opening a chat with an item to share,
 * showing a profile, or opening the application's settings. Both chat openings follow the same
 * path: chatSegue picks one of two segues, QVModuleOpener performs it on the current transition
 * handler, and a block hands the chat and the item to the opened module's QVChatModuleInput. The
 * segues picked here are the same two that destinations() declares, so the two places have to
 * change together. The router keeps no state of its own.
 */
#include "Classes/Presentation/Modules/ChatsContacts/Router/QVChatsContactsRouter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Platform/Device/Application.h"
#include "Platform/Navigation/TransitionHandler.h"

namespace {

// Animation is chosen by segue identifier, not by a flag passed along with the transition.
const char* chatSegue(bool animated) {
    return animated ? QVChatsContactsRouter::QVChatsContactsRouterShowChatSegueIdentifier
                    : QVChatsContactsRouter::
                          QVChatsContactsRouterShowChatWithoutAnimationSegueIdentifier;
}

} // namespace

// Declares each segue that chatSegue can return; a new identifier there needs an entry here too.
std::vector<QVRouteDestination> QVChatsContactsRouter::destinations() {
    std::vector<QVRouteDestination> ways;
    ways.push_back(QVRouteDestination::bySegue(QVChatsContactsRouterShowChatSegueIdentifier));
    ways.push_back(
        QVRouteDestination::bySegue(QVChatsContactsRouterShowChatWithoutAnimationSegueIdentifier));
    return ways;
}

void QVChatsContactsRouter::closeChats() {
    // Without a transition handler the call does nothing.
    if (auto handler = transitionHandler()) handler->closeCurrentModule(true);
}

void QVChatsContactsRouter::openChatWithContentObjectAnimatedInModalModule(
    const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVBaseObject>& contentObject,
    bool animated, bool modal) {
    // The block captures by value, so it owns its own references to the chat and the item and does
    // not depend on the caller's arguments still existing when it runs.
    QVModuleOpener::performSegue<QVChatModuleInput>(
        transitionHandler(), chatSegue(animated),
        [=](const std::shared_ptr<QVChatModuleInput>& input) {
            // The text argument stays nullopt, as only the object is being shared.
            input->configureModuleWithChatTextContentModally(chat, std::nullopt, contentObject,
                                                             modal);
            return Output{};
        });
}

void QVChatsContactsRouter::openChatWithFeedObjectAnimatedInModalModule(
    const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVFeedObject>& feedObject,
    bool animated, bool modal) {
    QVModuleOpener::performSegue<QVChatModuleInput>(
        transitionHandler(), chatSegue(animated),
        [=](const std::shared_ptr<QVChatModuleInput>& input) {
            input->configureModuleWithChatFeedObjectModallyNeedReloadChat(chat, feedObject, modal,
                                                                          false);
            return Output{};
        });
}

void QVChatsContactsRouter::openProfileWithUniqueID(const std::string& profileID) {
    // Only the identifier is known here, so a QVFeedPeople holding nothing but uniqueID stands for
    // the profile in the shared content route; no module outputs are passed.
    auto people = std::make_shared<QVFeedPeople>();
    people->uniqueID = profileID;
    showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(people, 0, 0, nullptr,
                                                                        nullptr);
}

void QVChatsContactsRouter::openApplicationSettings() {
    // parse may yield no URL, in which case nothing is opened.
    if (auto url = platform::URL::parse(platform::UIApplicationOpenSettingsURLString))
        platform::Application::shared()->openURL(*url);
}
