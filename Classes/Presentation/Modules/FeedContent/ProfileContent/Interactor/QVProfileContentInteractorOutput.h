/*
 * Declares a success and a failure call for the member load and for the creation of a chat. Each
 * failure call repeats the id that was asked for, so the receiver can send the same request again
 * without storing it.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"

#include <memory>
#include <string>

class QVChat;
class QVUser;

// The profile page's results besides the base's.
class QVProfileContentInteractorOutput : public virtual QVFeedContentInteractorOutput {
public:
    virtual void loadUserWithUniqueIDFailedWithError(const std::string& uniqueID,
                                                     const QVError& error) = 0;
    virtual void userLoaddedSuccessfully(const std::shared_ptr<QVUser>& user) = 0;
    virtual void didCreateChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didFailToCreateChatWithUserIDError(const std::string& userID,
                                                    const QVError& error) = 0;
};
