/*
 * Looks up the storage of a chat by the chat's id, builds one through the assembly when none is
 * held, and configures it before returning it.
 */
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactoryImplementation.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

std::shared_ptr<QVChatMessagesStorageService>
QVChatMessagesStorageServiceFactoryImplementation::chatMessagesStorageServiceForChat(
    const std::shared_ptr<QVChat>& chat) {
    std::shared_ptr<QVChatMessagesStorageService> storage;
    // An empty id counts as no id; otherwise all chats without one would share a single storage.
    const bool keyed = chat && chat->uniqueID && !chat->uniqueID->empty();
    if (keyed) {
        if (auto found = chatMessagesStorageServices_.find(*chat->uniqueID);
            found != chatMessagesStorageServices_.end())
            storage = found->second;
    }
    if (!storage) {
        storage = QVRequired(*this, chatMessagesStorageServiceAssembly,
                             "chatMessagesStorageServiceAssembly")
                      .chatMessagesStorageService();
        if (keyed) chatMessagesStorageServices_[*chat->uniqueID] = storage;
    }
    // Runs for a found storage as well, so it works on the chat object passed last and not on the
    // one it was built with.
    storage->configureWithChat(chat);
    return storage;
}
