/*
 * Passes a skipped step to the sign-up service, reached through QVRequired, and returns the
 * service's answer unchanged.
 */
#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractor.h"

#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

std::optional<std::string> QVSignupBaseInteractor::skipStep(const std::string& step) {
    return QVRequired(*this, signupService, "signupService").skipStep(step);
}
