/*
 * Carries outcomes back to the school step's presenter, with one success and one failure method
 * each for sending, validating and fetching countries.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVCountry;
class QVStudentInfo;

class QVAboutStudentInteractorOutput {
public:
    virtual ~QVAboutStudentInteractorOutput() = default;

    /* nextStepID may be empty; the presenter passes it to the router as it stands. */
    virtual void didSetStudentInfo(const std::shared_ptr<QVStudentInfo>& studentInfo,
                                   const std::optional<std::string>& nextStepID) = 0;
    /* The error may stand for a cancelled request, which the presenter tells apart by domain and
       code and keeps quiet about. */
    virtual void didFailToSetStudentInfo(const std::shared_ptr<QVStudentInfo>& studentInfo,
                                         const QVError& error) = 0;
    virtual void didValidateStudentInfo(const std::shared_ptr<QVStudentInfo>& studentInfo) = 0;
    virtual void didFailStudentInfoValidation(const std::shared_ptr<QVStudentInfo>& studentInfo,
                                              const QVError& error) = 0;
    virtual void didFetchCountries(const std::vector<std::shared_ptr<QVCountry>>& countries) = 0;
    virtual void didFailToFetchCountriesWithError(const QVError& error) = 0;
};
