/*
 * Declares the go-between of the landing screen: events from the screen, results from the
 * interactor and calls from whoever opens the module all arrive here as overrides of three
 * interfaces. Calls go out again through the view, interactor and router pointers. There is no
 * constructor to fill those, so whoever creates the presenter sets them before the first event.
 */
#pragma once

#include "Classes/Presentation/Modules/Landing/Interactor/QVLandingInteractorOutput.h"
#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewOutput.h"

#include <memory>

class QVLandingInteractorInput;
class QVLandingRouterInput;
class QVLandingViewInput;

// Chooses between the cached session and the welcome state, and takes every finished sign-in to
// the tab bar. Main thread only.
class QVLandingPresenter final : public QVLandingModuleInput,
                                 public QVLandingViewOutput,
                                 public QVLandingInteractorOutput {
public:
    static constexpr const char* kGoogleFailureTitle = "Failed to sign in with Google";

    // Weak because the view controller holds its output by shared_ptr; a strong pointer back would
    // keep both alive forever.
    std::weak_ptr<QVLandingViewInput> view;
    std::shared_ptr<QVLandingInteractorInput> interactor;
    std::shared_ptr<QVLandingRouterInput> router;

    // Landing takes no data from its opener, so there is nothing to prepare.
    void configureModule() override {}
    void resetToInitialState() override;
    void authorizationCompletedSuccessfully() override;

    void didTriggerViewReadyEvent() override;
    void didTriggerJoinWithEmailEvent() override;
    void didTriggerJoinWithGoogleEvent() override;
    void didTriggerURLWithTitle(const platform::URL& url, const std::string& title) override;

    void didFindCachedSessionData(const nlohmann::json& data) override;
    void didFailToFindCachedSession() override;
    void didCompleteSessionValidation() override;
    void didFailSessionValidation() override;
    void didCompleteLoginWithGoogle() override;
    void didCompleteRegistrationWithGoogle() override;
    void didFailLoginWithGoogleWithError(const QVError& error) override;
    void
    needPresentViewController(const std::shared_ptr<platform::ViewController>& controller) override;
    void
    needDismissViewController(const std::shared_ptr<platform::ViewController>& controller) override;

private:
    void showWelcomeStateAnimated(bool animated);
};
