#pragma once

#include "Classes/Presentation/Modules/MainNavigation/Interactor/QVMainNavigationInteractorOutput.h"
#include "Classes/Presentation/Modules/MainNavigation/Presenter/QVMainNavigationModuleInput.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewOutput.h"

#include <memory>

class QVMainNavigationInteractorInput;
class QVMainNavigationRouterInput;
class QVMainNavigationState;
class QVMainNavigationViewInput;

// Returns the member to landing when the server refuses the session and announces updates:
// "Later" pauses the update-available alert for a day; an update that is required goes back to
// landing first. Main thread only.
class QVMainNavigationPresenter final
    : public QVMainNavigationModuleInput,
      public QVMainNavigationViewOutput,
      public QVMainNavigationInteractorOutput,
      public std::enable_shared_from_this<QVMainNavigationPresenter> {
public:
    std::weak_ptr<QVMainNavigationViewInput> view;
    std::shared_ptr<QVMainNavigationInteractorInput> interactor;
    std::shared_ptr<QVMainNavigationRouterInput> router;
    std::shared_ptr<QVMainNavigationState> state;

    void configureModule() override;

    void didTriggerViewReadyEvent() override;
    void didPressUpdateButton() override;
    void didPressUpdateLaterButton() override;

    void didTriggerDeAuthorizeEvent() override;
    void
    didTriggerUpdateAvailableEventWithErrorAndURL(const QVError& error,
                                                  const std::optional<platform::URL>& url) override;
    void
    didTriggerUpdateRequiredEventWithErrorAndURL(const QVError& error,
                                                 const std::optional<platform::URL>& url) override;
};
