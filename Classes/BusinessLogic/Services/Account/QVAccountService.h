#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVResponseStatus;
class QVTag;
class QVUser;

// The signed-in member's own profile: read from the session, changed on the server and then in
// the session, so every screen that asks afterwards sees the change. Called on the main queue.
class QVAccountService {
public:
    virtual ~QVAccountService() = default;

    // The session's member, before the call returns.
    virtual void fetchUserWithCompletion(QVCompletion<std::shared_ptr<QVUser>> completion) = 0;
    virtual void updateUserTagsWithCompletion(const std::vector<std::shared_ptr<QVTag>>& tags,
                                              QVCompletion<> completion) = 0;
    // The server's text for the member, on success and, when it sent one, on failure.
    virtual void
    updateUserPasswordWithCompletion(const std::string& oldPassword, const std::string& newPassword,
                                     QVCompletion<std::optional<std::string>> completion) = 0;
    // Sends the edited profile, then reads it back into the session's member, which the
    // completion receives. An update the server accepted is a success even when reading it back
    // fails: the member then carries the edited fields.
    virtual void updateUserWithCompletion(
        const std::shared_ptr<QVUser>& user,
        QVCompletion<std::shared_ptr<QVUser>, std::shared_ptr<QVResponseStatus>> completion) = 0;
};
