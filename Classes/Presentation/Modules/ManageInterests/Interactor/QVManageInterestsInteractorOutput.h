#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVTagGroup;
class QVUser;

class QVManageInterestsInteractorOutput {
public:
    virtual ~QVManageInterestsInteractorOutput() = default;

    virtual void didFetchUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void didFailToFetchUserWithError(const QVError& error) = 0;
    virtual void didFetchTagGroups(const std::vector<std::shared_ptr<QVTagGroup>>& groups) = 0;
    virtual void didFailToFetchTagGroupsWithError(const QVError& error) = 0;
    // None after an account save; the wizard's next step (none ends it) after a wizard save.
    virtual void
    didUpdateAccountTagsWithNextStepID(const std::optional<std::string>& nextStepID) = 0;
    virtual void didFailToUpdateAccountTagsWithError(const QVError& error) = 0;
};
