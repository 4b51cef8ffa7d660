/*
 * Passes the view's events to the interactor and the interactor's answers to the view and the
 * router, with the selected country as the link between them. Formatting, validation and the code
 * request read that country from the state, so it must be stored before the view is asked to
 * reformat. The country list is fetched on request and kept, and its order turns the selected
 * country into a wheel row. View updates are dropped once the view is gone.
 */
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberPresenter.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerComponentsFactory.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Interactor/QVAttachPhoneNumberInteractorInput.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberState.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Router/QVAttachPhoneNumberRouterInput.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewInput.h"
#include "Platform/Net/URLError.h"

#include <algorithm>

QVAttachPhoneNumberState& QVAttachPhoneNumberPresenter::currentState() {
    return QVRequired(*this, state, "state");
}

QVAttachPhoneNumberInteractorInput& QVAttachPhoneNumberPresenter::currentInteractor() {
    return QVRequired(*this, interactor, "interactor");
}

void QVAttachPhoneNumberPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
}

void QVAttachPhoneNumberPresenter::didRequestCountriesList() {
    currentInteractor().didRequestCountriesList();
}

void QVAttachPhoneNumberPresenter::didSelectCountry(const std::shared_ptr<QVCountry>& country) {
    // Stored first because reformatEnteredPhoneNumber() below comes back for formatting and
    // validation, which read the country from the state; stored later, the number would be grouped
    // and checked for the previous country.
    currentState().selectedCountry = country;
    selectCurrentCountryInView();
    auto shown = view.lock();
    if (!shown) return;
    shown->updatePhoneNumberTextFieldTitleWithCountryCode(
        currentInteractor().countryCodeForCountry(country));
    shown->updateCountryName(country ? country->name : std::nullopt);
    shown->reformatEnteredPhoneNumber();
}

std::optional<std::string> QVAttachPhoneNumberPresenter::defaultCountryName() {
    auto country = currentInteractor().defaultCountryName();
    // Until a row is picked, numbers are formatted and checked for this country. Calling this
    // again after a pick would put the default back.
    currentState().selectedCountry = country;
    return country ? country->name : std::nullopt;
}

std::string QVAttachPhoneNumberPresenter::defaultCountryCode() {
    return currentInteractor().defaultCountryCode();
}

void QVAttachPhoneNumberPresenter::didTriggerCloseEvent() {
    QVRequired(*this, router, "router").closeModule();
}

void QVAttachPhoneNumberPresenter::didTriggerSendCodeEventForNumber(const std::string& number) {
    // The loader goes up before the request, so that an answer arriving during the call would
    // still take it down afterwards.
    if (auto shown = view.lock()) shown->showLoading();
    currentInteractor().didTriggerSendCodeEventForNumberWithCountry(number,
                                                                    currentState().selectedCountry);
}

bool QVAttachPhoneNumberPresenter::validateEnteredPhoneNumber(const std::string& number) {
    return currentInteractor().validateEnteredPhoneNumberWithCountry(
        number, currentState().selectedCountry);
}

std::string QVAttachPhoneNumberPresenter::formattedPhoneNumberFromString(const std::string& text) {
    return currentInteractor().formattedPhoneNumberFromStringWithCountry(
        text, currentState().selectedCountry);
}

void QVAttachPhoneNumberPresenter::didFetchCountries(
    const std::vector<std::shared_ptr<QVCountry>>& countries) {
    currentState().countries = countries;
    auto items = QVRequired(*this, countryPickerComponentsFactory, "countryPickerComponentsFactory")
                     .componentItemsForObjects(countries);
    if (auto shown = view.lock()) shown->displayComponentItems(items);
    // Comes last, since it searches the list stored above and its index points at a row the view
    // has just been given.
    selectCurrentCountryInView();
}

void QVAttachPhoneNumberPresenter::didRequestConfirmationCodeForNumber(
    const std::string& e164Number) {
    if (auto shown = view.lock()) shown->hideLoading();
    const auto& country = currentState().selectedCountry;
    // Runs even when no view is left. A missing country or a country without an ID gives an empty
    // region.
    QVRequired(*this, router, "router")
        .openConfirmPhoneNumberModuleWithNumberCountryCode(
            e164Number, country && country->uniqueID ? *country->uniqueID : std::string());
}

void QVAttachPhoneNumberPresenter::didFailToRequestConfirmationCodeWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // Done before the cancellation check, so that a cancelled request also brings the send button
    // back.
    shown->hideLoading();
    // A request the errors handler took over was answered to the member by that handler.
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
}

void QVAttachPhoneNumberPresenter::selectCurrentCountryInView() {
    auto shown = view.lock();
    if (!shown) return;
    const auto& selected = currentState().selectedCountry;
    const auto& countries = currentState().countries;
    std::optional<size_t> index;
    if (selected) {
        // Compared by name and not by pointer, so a selected object that is not the very one in
        // the list still finds its row. The first match wins: a name in second place gives index
        // 1, and no match leaves the index empty.
        auto found = std::find_if(countries.begin(), countries.end(), [&](const auto& country) {
            return country->name == selected->name;
        });
        if (found != countries.end()) index = static_cast<size_t>(found - countries.begin());
    }
    shown->setCurrentCountryIndex(index);
}
