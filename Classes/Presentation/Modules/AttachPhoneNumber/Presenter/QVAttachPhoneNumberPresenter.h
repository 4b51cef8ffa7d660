/*
 * Declares the hub of the screen, which takes calls from three sides: whoever opens it, the view
 * and the interactor. Its collaborators are public fields to be set before events arrive, because
 * the methods fetch them at the time of the call and not at construction. What has to last between
 * calls is kept in the state object.
 */
#pragma once

#include "Classes/Presentation/Modules/AttachPhoneNumber/Interactor/QVAttachPhoneNumberInteractorOutput.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberModuleInput.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewOutput.h"

#include <memory>

class QVAttachPhoneNumberInteractorInput;
class QVAttachPhoneNumberRouterInput;
class QVAttachPhoneNumberState;
class QVAttachPhoneNumberViewInput;
class QVCountryPickerComponentsFactory;

// Keeps the chosen country, has the typed number formatted and checked for it, and asks for a
// confirmation code; on success the confirm screen opens with the number in E.164 form. Main
// thread only.
class QVAttachPhoneNumberPresenter final : public QVAttachPhoneNumberModuleInput,
                                           public QVAttachPhoneNumberViewOutput,
                                           public QVAttachPhoneNumberInteractorOutput {
public:
    // Weak, since the view controller holds its output strongly; two strong links would keep both
    // alive.
    std::weak_ptr<QVAttachPhoneNumberViewInput> view;
    std::shared_ptr<QVAttachPhoneNumberInteractorInput> interactor;
    std::shared_ptr<QVAttachPhoneNumberRouterInput> router;
    // Makes the picker rows from the fetched countries; it is not needed until a list arrives.
    std::shared_ptr<QVCountryPickerComponentsFactory> countryPickerComponentsFactory;
    std::shared_ptr<QVAttachPhoneNumberState> state;

    // Opening the screen passes in no data, so there is nothing to set up.
    void configureModule() override {}

    void didTriggerViewReadyEvent() override;
    void didRequestCountriesList() override;
    void didSelectCountry(const std::shared_ptr<QVCountry>& country) override;
    std::optional<std::string> defaultCountryName() override;
    std::string defaultCountryCode() override;
    void didTriggerCloseEvent() override;
    void didTriggerSendCodeEventForNumber(const std::string& number) override;
    bool validateEnteredPhoneNumber(const std::string& number) override;
    std::string formattedPhoneNumberFromString(const std::string& text) override;

    void didFetchCountries(const std::vector<std::shared_ptr<QVCountry>>& countries) override;
    void didRequestConfirmationCodeForNumber(const std::string& e164Number) override;
    void didFailToRequestConfirmationCodeWithError(const QVError& error) override;

private:
    // To be run whenever either half of the match changes: the selected country or the list.
    void selectCurrentCountryInView();
    QVAttachPhoneNumberState& currentState();
    QVAttachPhoneNumberInteractorInput& currentInteractor();
};
