/*
 * Carries the interactor's answers back to the presenter, with one success and one failure method
 * for each of the five requests. A suggestion answer includes the title it was asked for, and an
 * update failure includes the user that was sent. Calls may come before the request method has
 * returned, so a receiver has to finish its own preparations before it asks.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVCountry;
class QVFirmAutocompleteObject;
class QVUser;

class QVAccountEditInteractorOutput {
public:
    virtual ~QVAccountEditInteractorOutput() = default;

    /* defaultCountry is the match for the user's code or else the service's default; a receiver
       has to allow for null. */
    virtual void
    didLoadCountriesDefaultCountry(const std::vector<std::shared_ptr<QVCountry>>& countries,
                                   const std::shared_ptr<QVCountry>& defaultCountry) = 0;
    virtual void didFailLoadCountriesWithError(const QVError& error) = 0;
    virtual void didUpdateUser(const std::shared_ptr<QVUser>& user) = 0;
    /* error is empty when a required field stopped the update before any request, and message then
       holds the text. After a failed request error is set, and message is there only if the status
       had one. */
    virtual void didFailToUpdateUserWithErrorMessage(const std::shared_ptr<QVUser>& user,
                                                     const std::optional<QVError>& error,
                                                     const std::optional<std::string>& message) = 0;
    virtual void didValidateUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void didFailUserValidationWithError(const std::shared_ptr<QVUser>& user,
                                                const QVError& error) = 0;
    virtual void
    didLoadFirmsForTitle(const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms,
                         const std::string& title) = 0;
    virtual void didFailLoadFirmsForTitleWithError(const std::string& title,
                                                   const QVError& error) = 0;
    virtual void didLoadJobsForJobTitle(const std::vector<std::string>& jobs,
                                        const std::string& title) = 0;
    virtual void didFailLoadJobsForTitleWithError(const std::string& title,
                                                  const QVError& error) = 0;
};
