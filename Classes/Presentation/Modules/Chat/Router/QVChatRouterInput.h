/*
 * Abstract navigation interface that lets its caller leave the chat screen without knowing segues
 * or the concrete router. Where a destination reports back, the caller passes in the output object
 * that will receive the result.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

class QVChat;
class QVFeedObject;
class QVFeedPeople;
class QVChatsUsersModuleOutput;
class QVSearchMainModuleOutput;

// Where the conversation leads.
class QVChatRouterInput {
public:
    // Virtual, so deleting an implementation through this interface runs its own destructor.
    virtual ~QVChatRouterInput() = default;

    virtual void closeChatAnimated(bool animated) = 0;
    virtual void openSearchWithOutput(const std::shared_ptr<QVSearchMainModuleOutput>& output) = 0;
    virtual void showSettingsModuleForChat(const std::shared_ptr<QVChat>& chat) = 0;
    // The users picker in create-group mode with that member picked.
    virtual void openChatsUsersWithSelectedUserIDOutput(
        const std::optional<std::string>& userID,
        const std::shared_ptr<QVChatsUsersModuleOutput>& output) = 0;
    virtual void openChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void showPeople(const std::shared_ptr<QVFeedPeople>& people) = 0;
    virtual void showFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) = 0;
};
