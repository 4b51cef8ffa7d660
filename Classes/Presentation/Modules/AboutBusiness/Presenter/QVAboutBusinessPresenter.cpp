/*
 * Keeps the form in businessInfo and carries it between the view and the interactor. A change of
 * job title, company or country is written to the form, the whole form is validated, and the
 * answer enables or disables the next step; typed text also starts a suggestion search. Asking for
 * the next step sends the form, and a success hands the returned step ID to the router. The view
 * is held weakly, so the handlers skip their display calls once it is gone.
 */
#include "Classes/Presentation/Modules/AboutBusiness/Presenter/QVAboutBusinessPresenter.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AboutBusiness/Interactor/QVAboutBusinessInteractorInput.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessComponentItemsFactory.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"
#include "Platform/Net/URLError.h"

#include <algorithm>

// Starts a new form and drops what was entered; the fetched countries and the step ID stay.
void QVAboutBusinessPresenter::configureModule() {
    businessInfo = std::make_shared<QVBusinessInfo>();
}

void QVAboutBusinessPresenter::updateStep(const std::string& stepID) {
    step = stepID;
}

// The reference is good only until configureModule replaces the form, so callers use it at once
// and don't keep it.
QVBusinessInfo& QVAboutBusinessPresenter::info() {
    if (!businessInfo) configureModule();
    return *businessInfo;
}

void QVAboutBusinessPresenter::validate() {
    // Called for its effect alone: without a form, the interactor would get null and report a
    // failed validation.
    info();
    QVRequired(*this, interactor, "interactor").validateBusinessInfo(businessInfo);
}

void QVAboutBusinessPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
    // A form that was configured or filled before the view became ready is kept.
    if (!businessInfo) configureModule();
}

// Validating on each appearance makes the next step's state match the form even when nothing has
// been edited yet.
void QVAboutBusinessPresenter::didTriggerViewAppearEvent() {
    validate();
}

// Skipping sends no business info. Without a step ID the interactor isn't asked, and the router
// gets an empty ID.
void QVAboutBusinessPresenter::didRequestSkip() {
    if (auto shown = view.lock()) shown->resignFirstResonder();
    auto next = step ? QVRequired(*this, interactor, "interactor").skipStep(*step) : std::nullopt;
    QVRequired(*this, router, "router").openModuleWithID(next);
}

void QVAboutBusinessPresenter::didRequestCountriesList() {
    // A list that was fetched once, even an empty one, is shown again without a request, and the
    // chosen country stays as it is. A failed fetch leaves countries unset, so the next request
    // fetches again.
    if (countries) {
        displayCountries();
        return;
    }
    if (auto shown = view.lock()) shown->showCountriesListLoading();
    QVRequired(*this, interactor, "interactor").fetchCountriesList();
}

void QVAboutBusinessPresenter::displayCountries() {
    auto shown = view.lock();
    if (!shown || !countries) return;
    shown->displayComponentItems(QVRequired(*this, componentItemsFactory, "componentItemsFactory")
                                     .componentItemsForObjects(*countries));
}

void QVAboutBusinessPresenter::didSetJobTitle(const std::string& jobTitle) {
    // The text must be stored before the search starts, because didLoadJobs shows an answer only
    // if its title equals the stored one.
    info().jobTitle = jobTitle;
    validate();
    QVRequired(*this, interactor, "interactor").loadJobsForTitle(jobTitle);
}

// A pick starts no new search, and by changing the stored text it also shuts out a pending one:
// type "eng", pick "Engineer", and a late answer for "eng" no longer matches.
void QVAboutBusinessPresenter::didSelectJobFromTablePicker(const std::string& jobTitle) {
    info().jobTitle = jobTitle;
    validate();
}

void QVAboutBusinessPresenter::didSetCompany(const std::string& company) {
    info().company = company;
    validate();
    QVRequired(*this, interactor, "interactor").loadFirmsForTitle(company);
}

void QVAboutBusinessPresenter::didSelectCompanyFromTablePicker(const std::string& company) {
    info().company = company;
    validate();
}

// A null country clears the choice and shows an empty name. A country without a name shows an
// empty one too, but is kept in the form.
void QVAboutBusinessPresenter::didSelectCountry(const std::shared_ptr<QVCountry>& country) {
    info().country = country;
    if (auto shown = view.lock()) shown->setCountryName(country ? country->name.value_or("") : "");
    validate();
}

// Both options write the same field, so choosing one replaces the other, and didDeselectAllOptions
// clears either.
void QVAboutBusinessPresenter::didSelectInTransitionOption() {
    info().type = kInTransitionType;
}

void QVAboutBusinessPresenter::didSelectRetiredOption() {
    info().type = kRetiredType;
}

void QVAboutBusinessPresenter::didDeselectAllOptions() {
    info().type.reset();
}

void QVAboutBusinessPresenter::didRequestNextStep() {
    // Makes sure there is a form to send even if nothing was entered.
    info();
    QVRequired(*this, interactor, "interactor").setBusinessInfo(businessInfo);
    if (auto shown = view.lock()) shown->showNextStepLoading();
}

void QVAboutBusinessPresenter::didRequestRetry() {
    validate();
}

void QVAboutBusinessPresenter::didSetBusinessInfo(const std::shared_ptr<QVBusinessInfo>&,
                                                  const std::optional<std::string>& nextStepID) {
    if (auto shown = view.lock()) {
        shown->finishNextStepLoading();
        shown->resignFirstResonder();
    }
    // Runs even when the view is gone, and passes an unset ID on as it is.
    QVRequired(*this, router, "router").openModuleWithID(nextStepID);
}

// A request the errors handler took over was answered to the member by that handler.
void QVAboutBusinessPresenter::didFailToSetBusinessInfo(const std::shared_ptr<QVBusinessInfo>&,
                                                        const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // Loading ends before the cancellation check, or a cancelled request would leave it showing.
    // After other errors the next step stays off until a later validation succeeds.
    shown->finishNextStepLoading();
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->resignFirstResonder();
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
    shown->setNextStepEnabled(false);
}

void QVAboutBusinessPresenter::didValidateBusinessInfo(const std::shared_ptr<QVBusinessInfo>&) {
    if (auto shown = view.lock()) shown->setNextStepEnabled(true);
}

void QVAboutBusinessPresenter::didFailBusinessInfoValidation(const std::shared_ptr<QVBusinessInfo>&,
                                                             const QVError&) {
    if (auto shown = view.lock()) shown->setNextStepEnabled(false);
}

// Overwrites the form's country with the default one, or with null when there is none.
void QVAboutBusinessPresenter::didFetchCountries(
    const std::vector<std::shared_ptr<QVCountry>>& fetched) {
    countries = fetched;
    auto country = QVRequired(*this, interactor, "interactor").defaultCountry();
    info().country = country;
    if (auto shown = view.lock()) {
        shown->setCountryName(country ? country->name.value_or("") : "");
        // The rows go in before the index is set, since the index counts within the list just
        // shown.
        displayCountries();
        // Compares by uniqueID because the default country may be a different object from the one
        // in the list. With the IDs A, B and C and B as the default, the index is 1; without a
        // match no index is set.
        auto found = std::find_if(fetched.begin(), fetched.end(), [&](const auto& candidate) {
            return country && candidate && candidate->uniqueID == country->uniqueID;
        });
        if (found != fetched.end())
            shown->setCurrentCountryIndex(static_cast<size_t>(found - fetched.begin()));
        shown->finishCountriesListLoading();
    }
    // The country was changed here and not by a pick, so the form has to be validated again.
    validate();
}

void QVAboutBusinessPresenter::didFailToFetchCountriesWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    shown->finishCountriesListLoading();
    shown->resignFirstResonder();
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
    shown->setNextStepEnabled(false);
}

// An answer can come after a newer keystroke or a pick changed the field: only the answer for the
// field's text is shown.
void QVAboutBusinessPresenter::didLoadFirms(
    const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms, const std::string& title) {
    if (title != info().company) return;
    if (auto shown = view.lock()) shown->showFirmsPickerWith(firms);
}

// A late failure of an older search is ignored as well, so it can't hide the list that belongs to
// the current text.
void QVAboutBusinessPresenter::didFailLoadFirmsForTitle(const std::string& title, const QVError&) {
    if (title != info().company) return;
    if (auto shown = view.lock()) shown->hideFirmsPicker();
}

void QVAboutBusinessPresenter::didLoadJobs(const std::vector<std::string>& jobs,
                                           const std::string& title) {
    // If "de" and then "dev" were typed, an answer for "de" is dropped even when it arrives last.
    if (title != info().jobTitle) return;
    if (auto shown = view.lock()) shown->showJobsPickerWith(jobs);
}

void QVAboutBusinessPresenter::didFailLoadJobsForTitle(const std::string& title, const QVError&) {
    if (title != info().jobTitle) return;
    if (auto shown = view.lock()) shown->hideJobsPicker();
}
