/*
 * Sets out what the school step's presenter can ask for. Checking, sending and fetching return
 * nothing and have matching outcome methods in QVAboutStudentInteractorOutput, while the default
 * country comes straight back.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractorInput.h"

#include <memory>

class QVCountry;
class QVStudentInfo;

class QVAboutStudentInteractorInput : public QVSignupBaseInteractorInput {
public:
    virtual void validateStudentInfo(const std::shared_ptr<QVStudentInfo>& studentInfo) = 0;
    virtual void setStudentInfo(const std::shared_ptr<QVStudentInfo>& studentInfo) = 0;
    virtual void fetchCountriesList() = 0;
    // The locale's own country; none when the locale names none.
    virtual std::shared_ptr<QVCountry> defaultCountry() = 0;
};
