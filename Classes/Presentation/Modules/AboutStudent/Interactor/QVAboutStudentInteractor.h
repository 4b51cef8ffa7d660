/*
 * Backs the school step with an injected validator and country service on top of the shared
 * sign-up base. Skipping and the default country are answered by return value. Validating, sending
 * and fetching return nothing, and their outcomes have methods on the output interface.
 */
#pragma once

#include "Classes/Presentation/Modules/AboutStudent/Interactor/QVAboutStudentInteractorInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractor.h"

#include <memory>

class QVAboutStudentInteractorOutput;
class QVCountriesService;
class QVStudentInfoValidating;

// Checks and sends the about-your-school step and lists the countries. Keeps nothing between
// calls. Main thread only.
class QVAboutStudentInteractor final : public QVSignupBaseInteractor,
                                       public QVAboutStudentInteractorInput {
public:
    // Weak because the presenter, which implements this interface, holds its interactor by shared
    // pointer; a strong pointer back would keep both alive.
    std::weak_ptr<QVAboutStudentInteractorOutput> output;
    std::shared_ptr<QVStudentInfoValidating> studentInfoValidator;
    std::shared_ptr<QVCountriesService> countriesService;

    std::optional<std::string> skipStep(const std::string& step) override;
    void validateStudentInfo(const std::shared_ptr<QVStudentInfo>& studentInfo) override;
    void setStudentInfo(const std::shared_ptr<QVStudentInfo>& studentInfo) override;
    void fetchCountriesList() override;
    std::shared_ptr<QVCountry> defaultCountry() override;
};
