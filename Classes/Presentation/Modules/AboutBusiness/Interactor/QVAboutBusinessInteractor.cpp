/*
 * Passes the step's requests to the signup, countries and catalogue services and to the validator,
 * and turns each outcome into a success or a failure call on the output. The service callbacks
 * capture the weak output pointer and not the interactor, so a pending request keeps neither
 * alive, and an answer that comes after the output is gone is dropped. Validation reports to the
 * output before it returns, while defaultCountry and skipStep return their result directly.
 */
#include "Classes/Presentation/Modules/AboutBusiness/Interactor/QVAboutBusinessInteractor.h"

#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Services/Catalogue/QVCatalogueService.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesService.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"
#include "Classes/BusinessLogic/Services/Validators/QVBusinessInfoValidating.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AboutBusiness/Interactor/QVAboutBusinessInteractorOutput.h"
#include "Platform/Net/URLError.h"

// A call through QVAboutBusinessInteractorInput lands here and goes on to the shared signup
// implementation, so this step adds no skip rule of its own.
std::optional<std::string> QVAboutBusinessInteractor::skipStep(const std::string& step) {
    return QVSignupBaseInteractor::skipStep(step);
}

// The callback shares ownership of businessInfo, so the object that was sent lives until the
// answer and comes back with it. The error is tested first, and a success without a workflow is
// still a success, only with no next step ID.
void QVAboutBusinessInteractor::setBusinessInfo(
    const std::shared_ptr<QVBusinessInfo>& businessInfo) {
    QVRequired(*this, signupService, "signupService")
        .updateBusinessInfoCompletion(businessInfo, [weak = output, businessInfo](
                                                        std::shared_ptr<QVWizardWorkflow> workflow,
                                                        std::optional<QVError> error) {
            auto out = weak.lock();
            if (!out) return;
            if (error) {
                out->didFailToSetBusinessInfo(businessInfo, *error);
            } else {
                out->didSetBusinessInfo(businessInfo, workflow ? workflow->nextStep : std::nullopt);
            }
        });
}

// A null businessInfo can't go to the validator, which takes a reference, so it is reported as a
// failure with a default-built QVError.
void QVAboutBusinessInteractor::validateBusinessInfo(
    const std::shared_ptr<QVBusinessInfo>& businessInfo) {
    auto& validator = QVRequired(*this, businessInfoValidator, "businessInfoValidator");
    auto error = businessInfo ? validator.validateBusinessInfo(*businessInfo)
                              : std::optional<QVError>(QVError{});
    auto out = output.lock();
    if (!out) return;
    error ? out->didFailBusinessInfoValidation(businessInfo, *error)
          : out->didValidateBusinessInfo(businessInfo);
}

void QVAboutBusinessInteractor::fetchCountriesList() {
    QVRequired(*this, countriesService, "countriesService")
        .fetchCountriesWithCompletion(
            [weak = output](QVCountriesService::Countries countries, std::optional<QVError> error) {
                // With an error set, the list passed alongside it is ignored.
                auto out = weak.lock();
                if (!out) return;
                error ? out->didFailToFetchCountriesWithError(*error)
                      : out->didFetchCountries(countries);
            });
}

std::shared_ptr<QVCountry> QVAboutBusinessInteractor::defaultCountry() {
    return QVRequired(*this, countriesService, "countriesService").defaultCountry();
}

// A search a newer one replaced answers nothing: the newer one answers.
void QVAboutBusinessInteractor::loadFirmsForTitle(const std::string& title) {
    // The callback keeps its own copy of title, since the caller's string may be gone by the time
    // the answer comes. The copy goes back with the result, so the receiver can tell which text it
    // belongs to.
    QVRequired(*this, catalogueService, "catalogueService")
        .fetchFirmsWithQueryCompletion(title, [weak = output,
                                               title](QVCatalogueService::Firms firms,
                                                      std::optional<QVError> error) {
            // Only this pair of domain and code stays silent; another error, such as a timeout,
            // goes on as a failure.
            if (error && error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
            auto out = weak.lock();
            if (!out) return;
            error ? out->didFailLoadFirmsForTitle(title, *error) : out->didLoadFirms(firms, title);
        });
}

// Works as loadFirmsForTitle does, including the silence after a cancelled search.
void QVAboutBusinessInteractor::loadJobsForTitle(const std::string& title) {
    QVRequired(*this, catalogueService, "catalogueService")
        .fetchJobsWithQueryCompletion(title, [weak = output, title](QVCatalogueService::Jobs jobs,
                                                                    std::optional<QVError> error) {
            if (error && error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
            auto out = weak.lock();
            if (!out) return;
            error ? out->didFailLoadJobsForTitle(title, *error) : out->didLoadJobs(jobs, title);
        });
}
