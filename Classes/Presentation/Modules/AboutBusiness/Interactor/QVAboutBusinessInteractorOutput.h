/*
 * Receives the interactor's answers, with a success and a failure call for each kind of request.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBusinessInfo;
class QVCountry;
class QVFirmAutocompleteObject;

class QVAboutBusinessInteractorOutput {
public:
    virtual ~QVAboutBusinessInteractorOutput() = default;

    /* An unset nextStepID is still a success: it is what arrives when the answer had no workflow
       or its workflow names no step. */
    virtual void didSetBusinessInfo(const std::shared_ptr<QVBusinessInfo>& businessInfo,
                                    const std::optional<std::string>& nextStepID) = 0;
    virtual void didFailToSetBusinessInfo(const std::shared_ptr<QVBusinessInfo>& businessInfo,
                                          const QVError& error) = 0;
    virtual void didValidateBusinessInfo(const std::shared_ptr<QVBusinessInfo>& businessInfo) = 0;
    /* businessInfo is null here when a null one was given for validation, so check it before use. */
    virtual void didFailBusinessInfoValidation(const std::shared_ptr<QVBusinessInfo>& businessInfo,
                                               const QVError& error) = 0;
    virtual void didFetchCountries(const std::vector<std::shared_ptr<QVCountry>>& countries) = 0;
    virtual void didFailToFetchCountriesWithError(const QVError& error) = 0;
    /* title is the text the search was started with, which may no longer be the field's text. */
    virtual void didLoadFirms(const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms,
                              const std::string& title) = 0;
    virtual void didFailLoadFirmsForTitle(const std::string& title, const QVError& error) = 0;
    virtual void didLoadJobs(const std::vector<std::string>& jobs, const std::string& jobTitle) = 0;
    virtual void didFailLoadJobsForTitle(const std::string& title, const QVError& error) = 0;
};
