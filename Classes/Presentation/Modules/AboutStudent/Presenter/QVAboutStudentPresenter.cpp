/*
 * Keeps one record of the member's school details and moves it between the form, the interactor
 * and the router. An edit writes one field into the record and then has the whole record
 * validated, and the answer switches the next button on or off. Sending shows loading until an
 * answer comes: success opens the next step, failure shows an alert unless the request was
 * cancelled. Countries are fetched when first asked for and served from memory after that. The
 * view is held weakly, so it is locked before use and may be gone.
 */
#include "Classes/Presentation/Modules/AboutStudent/Presenter/QVAboutStudentPresenter.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Wizard/QVStudentInfo.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AboutStudent/Interactor/QVAboutStudentInteractorInput.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"
#include "Platform/Net/URLError.h"

#include <algorithm>

// Starts a fresh record; whatever was entered in the previous one is no longer used.
void QVAboutStudentPresenter::configureModule() {
    studentInfo = std::make_shared<QVStudentInfo>();
}

// Creates the record on first use, so an edit may arrive before configureModule or the view-ready
// event. Don't keep the reference across a call to configureModule, which replaces the object.
QVStudentInfo& QVAboutStudentPresenter::info() {
    if (!studentInfo) configureModule();
    return *studentInfo;
}

void QVAboutStudentPresenter::validate() {
    // Called for its side effect: afterwards studentInfo is not null and can be handed on.
    info();
    QVRequired(*this, interactor, "interactor").validateStudentInfo(studentInfo);
}

void QVAboutStudentPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
    // A record that already exists is kept, so configuring the module before the view loads is not
    // undone here.
    if (!studentInfo) configureModule();
}

// The initial state leaves the next button off. Validating on each appearance sets it to match the
// record, also when the member returns to this page.
void QVAboutStudentPresenter::didTriggerViewAppearEvent() {
    validate();
}

void QVAboutStudentPresenter::didRequestSkip() {
    if (auto shown = view.lock()) shown->endFormEditing();
    // With no step set there is nothing to skip: the interactor is not asked and the router gets
    // an empty ID.
    auto next = step ? QVRequired(*this, interactor, "interactor").skipStep(*step) : std::nullopt;
    QVRequired(*this, router, "router").openModuleWithID(next);
}

void QVAboutStudentPresenter::didRequestCountriesList() {
    auto shown = view.lock();
    // Tests whether a list was fetched, not whether it has entries. An empty list counts as an
    // answer and is not fetched again, while a failed fetch leaves this unset, so the next request
    // tries once more.
    if (countries) {
        if (shown) shown->displayCountries(*countries);
        return;
    }
    if (shown) shown->showCountriesListLoading();
    QVRequired(*this, interactor, "interactor").fetchCountriesList();
}

void QVAboutStudentPresenter::didSetSchoolName(const std::string& schoolName) {
    info().schoolName = schoolName;
    validate();
}

void QVAboutStudentPresenter::didSetDegree(const std::string& degree) {
    info().degree = degree;
    validate();
}

void QVAboutStudentPresenter::didSetFieldOfStudy(const std::string& fieldOfStudy) {
    info().fieldOfStudy = fieldOfStudy;
    validate();
}

void QVAboutStudentPresenter::didSetGraduationYear(const std::string& graduationYear) {
    info().graduationYear = graduationYear;
    validate();
}

void QVAboutStudentPresenter::didSelectCountry(const std::shared_ptr<QVCountry>& country) {
    info().country = country;
    // A null country, or one without a name, shows as empty text.
    if (auto shown = view.lock()) shown->setCountryName(country ? country->name.value_or("") : "");
    validate();
}

void QVAboutStudentPresenter::didRequestNextStep() {
    info();
    QVRequired(*this, interactor, "interactor").setStudentInfo(studentInfo);
    if (auto shown = view.lock()) shown->showNextStepLoading();
}

void QVAboutStudentPresenter::didRequestRetry() {
    validate();
}

void QVAboutStudentPresenter::didSetStudentInfo(const std::shared_ptr<QVStudentInfo>&,
                                                const std::optional<std::string>& nextStepID) {
    // Only the form updates depend on the view; the router is called below even if the view has
    // gone.
    if (auto shown = view.lock()) {
        shown->finishNextStepLoading();
        shown->endFormEditing();
    }
    QVRequired(*this, router, "router").openModuleWithID(nextStepID);
}

// A request the errors handler took over was answered to the member by that handler.
void QVAboutStudentPresenter::didFailToSetStudentInfo(const std::shared_ptr<QVStudentInfo>&,
                                                      const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // Loading ends before the test for cancellation, so a cancelled request also clears it, but
    // shows no alert and leaves the next button as it was.
    shown->finishNextStepLoading();
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->endFormEditing();
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
    // The button stays off until a validation passes again, which an edit, a retry or a new
    // appearance starts.
    shown->setNextStepEnabled(false);
}

void QVAboutStudentPresenter::didValidateStudentInfo(const std::shared_ptr<QVStudentInfo>&) {
    if (auto shown = view.lock()) shown->setNextStepEnabled(true);
}

void QVAboutStudentPresenter::didFailStudentInfoValidation(const std::shared_ptr<QVStudentInfo>&,
                                                           const QVError&) {
    if (auto shown = view.lock()) shown->setNextStepEnabled(false);
}

void QVAboutStudentPresenter::didFetchCountries(
    const std::vector<std::shared_ptr<QVCountry>>& fetched) {
    // Stored before the view is touched, so the list is kept even if the view has gone.
    countries = fetched;
    auto country = QVRequired(*this, interactor, "interactor").defaultCountry();
    // The default country goes into the record as well as the field, so what is shown and what is
    // sent agree. With no default, both are cleared.
    info().country = country;
    if (auto shown = view.lock()) {
        shown->setCountryName(country ? country->name.value_or("") : "");
        // The rows must be in the wheel before one of them is selected by index below.
        shown->displayCountries(fetched);
        auto found = std::find_if(fetched.begin(), fetched.end(), [&](const auto& candidate) {
            // Compared by ID and name because the default may be a different object from the
            // fetched one. If the third of three countries matches, found minus begin gives index
            // 2. Without a default or a match, no row is selected.
            return country && candidate && candidate->uniqueID == country->uniqueID &&
                   candidate->name == country->name;
        });
        if (found != fetched.end())
            shown->setCurrentCountryIndex(static_cast<size_t>(found - fetched.begin()));
        shown->finishCountriesListLoading();
    }
    // The country in the record has changed, so the earlier validation answer no longer counts.
    validate();
}

// Leaves countries unset, so the next time the list is asked for it is fetched again.
void QVAboutStudentPresenter::didFailToFetchCountriesWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    shown->finishCountriesListLoading();
    shown->endFormEditing();
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
    shown->setNextStepEnabled(false);
}
