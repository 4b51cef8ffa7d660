/*
 * Declares the account calls that fetch the user and change their tags, password or profile, each
 * handing its outcome to a QVCompletion rather than returning it.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"

class QVSessionStorage;

class QVAccountServiceImplementation final : public QVBaseService, public QVAccountService {
public:
    /* A forward-declared type is enough for this pointer; code that calls the storage needs its
       full header. */
    std::shared_ptr<QVSessionStorage> sessionStorage;

    void fetchUserWithCompletion(QVCompletion<std::shared_ptr<QVUser>> completion) override;
    void updateUserTagsWithCompletion(const std::vector<std::shared_ptr<QVTag>>& tags,
                                      QVCompletion<> completion) override;
    void
    updateUserPasswordWithCompletion(const std::string& oldPassword, const std::string& newPassword,
                                     QVCompletion<std::optional<std::string>> completion) override;
    /* Unlike the calls above, this completion has a second type, a response status, besides the
       user. */
    void updateUserWithCompletion(
        const std::shared_ptr<QVUser>& user,
        QVCompletion<std::shared_ptr<QVUser>, std::shared_ptr<QVResponseStatus>> completion)
        override;

private:
    std::shared_ptr<QVUser> sessionUser() const;
};
