/*
 * Answers to the requests of QVChatSettingsInteractorInput, received by the presenter. Renaming,
 * removing, leaving and adding each end in either a success or a failure call, while the
 * configuration fetch has a success call alone. A failure carries the request's own arguments
 * beside the error, so the same request can be sent again without being stored meanwhile.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChatMember;
class QVMessengerConfiguration;

class QVChatSettingsInteractorOutput {
public:
    virtual ~QVChatSettingsInteractorOutput() = default;

    virtual void didChangeTitleInChatWithID(const std::string& title,
                                            const std::string& chatID) = 0;
    virtual void didFailToChangeTitleInChatWithIDWithError(const std::string& title,
                                                           const std::string& chatID,
                                                           const QVError& error) = 0;
    /* The member comes back with the answer because several removals may be pending at once, and
       the presenter has to settle the right one. */
    virtual void didRemoveChatMemberFromChatWithID(const std::shared_ptr<QVChatMember>& member,
                                                   const std::optional<std::string>& chatID) = 0;
    virtual void
    didFailToRemoveChatMemberFromChatWithIDWithError(const std::shared_ptr<QVChatMember>& member,
                                                     const std::optional<std::string>& chatID,
                                                     const QVError& error) = 0;
    virtual void didLeaveChatWithID(const std::optional<std::string>& chatID) = 0;
    virtual void didFailToLeaveChatWithIDWithError(const std::optional<std::string>& chatID,
                                                   const QVError& error) = 0;
    /* Delivers member objects, although the request named users by id only; the presenter merges
       them into its lists. */
    virtual void
    didAddChatMembersToChatWithID(const std::vector<std::shared_ptr<QVChatMember>>& members,
                                  const std::optional<std::string>& chatID) = 0;
    virtual void
    didFailToAddUsersWithIDsToChatWithIDWithError(const std::vector<std::string>& usersIDs,
                                                  const std::optional<std::string>& chatID,
                                                  const QVError& error) = 0;
    virtual void didFetchMessengerConfiguration(
        const std::shared_ptr<QVMessengerConfiguration>& configuration) = 0;
};
