/*
 * Names the requests the profile editor makes of its interactor; nothing is returned, and the
 * answers come through QVAccountEditInteractorOutput, for updateUser with a missing field even
 * before the call returns.
 */
#pragma once

#include <memory>
#include <string>

class QVUser;

class QVAccountEditInteractorInput {
public:
    virtual ~QVAccountEditInteractorInput() = default;

    virtual void loadCountriesForUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void updateUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void validateUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void loadFirmsForTitle(const std::string& title) = 0;
    virtual void loadJobsForTitle(const std::string& title) = 0;
};
