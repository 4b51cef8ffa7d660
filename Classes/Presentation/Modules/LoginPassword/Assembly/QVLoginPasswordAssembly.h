#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVLoginPasswordInteractor;
class QVLoginPasswordPresenter;
class QVLoginPasswordRouter;
class QVLoginPasswordViewController;
class QVRegexValidator;
class QVServices;

// Wires the password page around the view controller its storyboard scene makes.
class QVLoginPasswordAssembly final : public QVScreenAssembly {
public:
    // Any password that is not empty may be tried: members may hold passwords older than the
    // sign-up rule.
    static constexpr const char* kLoginPasswordPattern = "[\\s\\S]+";

    std::shared_ptr<QVLoginPasswordViewController> viewLoginPasswordModule();
    std::shared_ptr<QVLoginPasswordInteractor> interactorLoginPasswordModule();
    std::shared_ptr<QVLoginPasswordPresenter> presenterLoginPasswordModule();
    std::shared_ptr<QVLoginPasswordRouter> routerLoginPasswordModule();
    std::shared_ptr<QVRegexValidator> loginPasswordValidator();

protected:
    void declare() override;

private:
    std::shared_ptr<QVServices> servicesAssembly_;
};
