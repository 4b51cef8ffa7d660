#pragma once

#include <memory>

class QVChat;
class QVChatMessagesStorageService;

// The one message storage of each chat, configured with the chat asked for. Main thread only.
class QVChatMessagesStorageServiceFactory {
public:
    virtual ~QVChatMessagesStorageServiceFactory() = default;

    virtual std::shared_ptr<QVChatMessagesStorageService>
    chatMessagesStorageServiceForChat(const std::shared_ptr<QVChat>& chat) = 0;
};
