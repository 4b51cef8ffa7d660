/*
 * Declares the presenter that joins the module's parts by taking on three roles: input for whoever
 * opens the screen, receiver of the view's events and receiver of the interactor's results. The
 * number is configured first, then the view reports ready, and after that each action of the
 * member leads to a request and its result callback.
 */
#pragma once

#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Interactor/QVConfirmPhoneNumberInteractorOutput.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Presenter/QVConfirmPhoneNumberModuleInput.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewOutput.h"

#include <memory>

class QVConfirmPhoneNumberInteractorInput;
class QVConfirmPhoneNumberRouterInput;
class QVConfirmPhoneNumberState;
class QVConfirmPhoneNumberViewInput;

// Confirms the number with the code the member types, or asks for a new code; a confirmed
// number closes both phone screens. Main thread only.
class QVConfirmPhoneNumberPresenter final : public QVConfirmPhoneNumberModuleInput,
                                            public QVConfirmPhoneNumberViewOutput,
                                            public QVConfirmPhoneNumberInteractorOutput {
public:
    // Weak because the view controller holds its output strongly; a strong pointer here would keep
    // both alive for good.
    std::weak_ptr<QVConfirmPhoneNumberViewInput> view;
    std::shared_ptr<QVConfirmPhoneNumberInteractorInput> interactor;
    std::shared_ptr<QVConfirmPhoneNumberRouterInput> router;
    std::shared_ptr<QVConfirmPhoneNumberState> state;

    void configureModuleWithPhoneNumberCountryCode(const std::string& phoneNumber,
                                                   const std::string& countryCode) override;

    void didTriggerViewReadyEvent() override;
    void didTriggerDoneEventWithCode(const std::string& code) override;
    void didTriggerResend() override;

    void didConfirmPhoneNumber() override;
    void didFailToConfirmPhoneNumberWithError(const QVError& error) override;
    void didResendConfirmationCode() override;
    void didFailToResendConfirmationCodeWithError(const QVError& error) override;

private:
    // Returns a reference, so writes made through it change the shared state object itself.
    QVConfirmPhoneNumberState& currentState();
    void showFailure(const QVError& error);
};
