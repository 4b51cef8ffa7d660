/*
 * Declares what the presenter can ask of the step's interactor. Apart from defaultCountry, the
 * calls declared here return nothing and answer through QVAboutBusinessInteractorOutput, and a
 * cancelled firm or job search gives no answer.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractorInput.h"

#include <memory>
#include <string>

class QVBusinessInfo;
class QVCountry;

class QVAboutBusinessInteractorInput : public QVSignupBaseInteractorInput {
public:
    virtual void setBusinessInfo(const std::shared_ptr<QVBusinessInfo>& businessInfo) = 0;
    virtual void validateBusinessInfo(const std::shared_ptr<QVBusinessInfo>& businessInfo) = 0;
    virtual void fetchCountriesList() = 0;
    // The locale's own country; none when the locale names none.
    virtual std::shared_ptr<QVCountry> defaultCountry() = 0;
    virtual void loadFirmsForTitle(const std::string& title) = 0;
    virtual void loadJobsForTitle(const std::string& title) = 0;
};
