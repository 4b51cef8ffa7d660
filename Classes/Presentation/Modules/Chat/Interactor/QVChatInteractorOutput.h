#pragma once

#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceDelegate.h"

#include <memory>

class QVChat;
class QVFeedObject;
class QVMessengerConfiguration;

// The conversation's results: the chat, the card of the input, and everything the chat's message
// storage reports, unchanged.
class QVChatInteractorOutput : public QVChatMessagesStorageServiceDelegate {
public:
    virtual void didFetchChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didFetchMessengerConfiguration(
        const std::shared_ptr<QVMessengerConfiguration>& configuration) = 0;
    virtual void didFailToFetchChatWithError(const QVError& error) = 0;
    virtual void didFetchMessageContentObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didFailToFetchMessageContentObjectWithError(const QVError& error) = 0;
};
