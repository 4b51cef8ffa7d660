#pragma once

#include "Classes/Presentation/Modules/AttachPhoneNumber/Router/QVAttachPhoneNumberRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <memory>
#include <vector>

namespace platform {
class TransitionHandler;
}

// On to the confirm screen with the number the code went to, or closed. Holds the screen weakly.
// Main thread only.
class QVAttachPhoneNumberRouter final : public QVAttachPhoneNumberRouterInput {
public:
    static constexpr const char* QVAttachPhoneNumberRouterShowConfirmPhoneNumberSegueIdentifier =
        "show_confirm_phone_number_module";

    // Every way out this router may take, for the route test.
    static std::vector<QVRouteDestination> destinations();

    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void openConfirmPhoneNumberModuleWithNumberCountryCode(const std::string& e164Number,
                                                           const std::string& regionCode) override;
    void closeModule() override;
};
