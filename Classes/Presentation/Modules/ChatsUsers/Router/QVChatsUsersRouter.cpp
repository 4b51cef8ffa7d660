/*
 * Closes the current module through a weakly held handler, if that still lives.
 */
#include "Classes/Presentation/Modules/ChatsUsers/Router/QVChatsUsersRouter.h"

#include "Platform/Navigation/TransitionHandler.h"

void QVChatsUsersRouter::close() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}
