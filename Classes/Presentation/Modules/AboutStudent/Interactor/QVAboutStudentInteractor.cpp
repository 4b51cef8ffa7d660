/*
 * Checks and saves the student's details and fetches countries, answering through a weakly held
 * output. The answer to each request is one success or one failure call, and it is dropped if
 * output has gone. The service pointers go through QVRequired at the point of use.
 */
#include "Classes/Presentation/Modules/AboutStudent/Interactor/QVAboutStudentInteractor.h"

#include "Classes/BusinessLogic/Models/Wizard/QVStudentInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesService.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"
#include "Classes/BusinessLogic/Services/Validators/QVStudentInfoValidating.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AboutStudent/Interactor/QVAboutStudentInteractorOutput.h"

std::optional<std::string> QVAboutStudentInteractor::skipStep(const std::string& step) {
    return QVSignupBaseInteractor::skipStep(step);
}

void QVAboutStudentInteractor::validateStudentInfo(
    const std::shared_ptr<QVStudentInfo>& studentInfo) {
    auto& validator = QVRequired(*this, studentInfoValidator, "studentInfoValidator");
    // Missing details count as a failed check with a default QVError, and the null pointer itself
    // goes on to didFailStudentInfoValidation, so the receiver has to accept null.
    auto error = studentInfo ? validator.validateStudentInfo(*studentInfo)
                             : std::optional<QVError>(QVError{});
    auto out = output.lock();
    if (!out) return;
    error ? out->didFailStudentInfoValidation(studentInfo, *error)
          : out->didValidateStudentInfo(studentInfo);
}

void QVAboutStudentInteractor::setStudentInfo(const std::shared_ptr<QVStudentInfo>& studentInfo) {
    // The callback captures output and studentInfo but not this, so it does not depend on the
    // interactor still being there when the answer comes. Success without a workflow is still
    // reported as success, with no next step.
    QVRequired(*this, signupService, "signupService")
        .updateStudentInfoCompletion(studentInfo, [weak = output, studentInfo](
                                                      std::shared_ptr<QVWizardWorkflow> workflow,
                                                      std::optional<QVError> error) {
            auto out = weak.lock();
            if (!out) return;
            if (error)
                out->didFailToSetStudentInfo(studentInfo, *error);
            else
                out->didSetStudentInfo(studentInfo, workflow ? workflow->nextStep : std::nullopt);
        });
}

void QVAboutStudentInteractor::fetchCountriesList() {
    QVRequired(*this, countriesService, "countriesService")
        .fetchCountriesWithCompletion(
            [weak = output](QVCountriesService::Countries countries, std::optional<QVError> error) {
                // Locked only when the answer arrives, so a pending request does not keep output
                // alive.
                auto out = weak.lock();
                if (!out) return;
                error ? out->didFailToFetchCountriesWithError(*error)
                      : out->didFetchCountries(countries);
            });
}

// Returns its result directly, unlike fetchCountriesList, which answers through output.
std::shared_ptr<QVCountry> QVAboutStudentInteractor::defaultCountry() {
    return QVRequired(*this, countriesService, "countriesService").defaultCountry();
}
