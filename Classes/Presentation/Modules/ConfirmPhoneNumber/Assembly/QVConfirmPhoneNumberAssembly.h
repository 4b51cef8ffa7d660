/*
 * Declares the factory methods for the confirm screen's view controller, interactor, presenter,
 * router and state. Each returns a shared pointer to a concrete type that is only forward declared
 * here, so a file that includes this header must include a part's own header before using its
 * members.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVConfirmPhoneNumberInteractor;
class QVConfirmPhoneNumberPresenter;
class QVConfirmPhoneNumberRouter;
class QVConfirmPhoneNumberState;
class QVConfirmPhoneNumberViewController;
class QVServices;

// Wires the confirm screen around the view controller its storyboard scene makes, on the
// registry's phone numbers service.
class QVConfirmPhoneNumberAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVConfirmPhoneNumberViewController> viewConfirmPhoneNumberModule();
    std::shared_ptr<QVConfirmPhoneNumberInteractor> interactorConfirmPhoneNumberModule();
    std::shared_ptr<QVConfirmPhoneNumberPresenter> presenterConfirmPhoneNumberModule();
    std::shared_ptr<QVConfirmPhoneNumberRouter> routerConfirmPhoneNumberModule();
    std::shared_ptr<QVConfirmPhoneNumberState> stateConfirmPhoneNumberModule();

protected:
    void declare() override;

private:
    std::shared_ptr<QVServices> services_;
};
