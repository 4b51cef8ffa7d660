#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactory.h"

#include <map>
#include <memory>
#include <string>

class QVChatMessagesStorageServiceAssembly;

// Keeps the storage of each chat by its unique id until sign-out, which forgets them all. A chat
// without an id gets a storage of its own that is not kept.
class QVChatMessagesStorageServiceFactoryImplementation final
    : public QVChatMessagesStorageServiceFactory {
public:
    std::shared_ptr<QVChatMessagesStorageServiceAssembly> chatMessagesStorageServiceAssembly;

    std::shared_ptr<QVChatMessagesStorageService>
    chatMessagesStorageServiceForChat(const std::shared_ptr<QVChat>& chat) override;

    const std::map<std::string, std::shared_ptr<QVChatMessagesStorageService>>&
    chatMessagesStorageServices() const {
        return chatMessagesStorageServices_;
    }

private:
    std::map<std::string, std::shared_ptr<QVChatMessagesStorageService>>
        chatMessagesStorageServices_;
    QVSignOutObserver signOut_{[this] { chatMessagesStorageServices_.clear(); }};
};
