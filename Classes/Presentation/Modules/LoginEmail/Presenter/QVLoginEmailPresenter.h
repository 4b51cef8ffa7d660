/*
 * Declares the presenter between the e-mail page, its interactor and its router. Input arrives
 * through three interfaces: set-up from whoever opens the page, events from the view, and results
 * from the interactor. Its own calls go out through the four public members, which have to be
 * filled in from outside.
 */
#pragma once

#include "Classes/Presentation/Modules/LoginEmail/Interactor/QVLoginEmailInteractorOutput.h"
#include "Classes/Presentation/Modules/LoginEmail/Presenter/QVLoginEmailModuleInput.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewOutput.h"

#include <memory>

class QVLoginEmailInteractorInput;
class QVLoginEmailRouterInput;
class QVLoginEmailState;
class QVLoginEmailViewInput;

// Sends a known address to the password page and a new one into the sign-up wizard. Main
// thread only.
class QVLoginEmailPresenter final : public QVLoginEmailModuleInput,
                                    public QVLoginEmailViewOutput,
                                    public QVLoginEmailInteractorOutput {
public:
    static constexpr const char* kWrongEmailTitle = "Enter correct email";
    static constexpr const char* kWrongEmailMessage =
        "Please check that you entered email address correctly";

    // Weak because the view controller holds this presenter strongly as its output; two strong
    // pointers would keep both alive for good.
    std::weak_ptr<QVLoginEmailViewInput> view;
    std::shared_ptr<QVLoginEmailInteractorInput> interactor;
    std::shared_ptr<QVLoginEmailRouterInput> router;
    std::shared_ptr<QVLoginEmailState> state;

    void configureModule() override;

    // Loading the view needs no work here; the view also reports each time it is about to appear.
    void didTriggerViewReadyEvent() override {}
    void didTriggerViewWillAppearEvent() override;
    void didPressCloseButton() override;
    void didPressNextButtonWithEmail(const std::string& email) override;

    void emailValidatedSuccessfully(const std::string& email) override;
    void emailValidationFailedWithError(const std::string& email, const QVError& error) override;
    void emailExistInDatabaseWithData(const std::shared_ptr<QVEmailData>& emailData) override;
    // An unknown address arrives as an error, together with the address, which the sign-up page is
    // opened with.
    void emailDoesNotExistInDatabaseError(const std::string& email, const QVError& error) override;

private:
    QVLoginEmailState& currentState();
};
