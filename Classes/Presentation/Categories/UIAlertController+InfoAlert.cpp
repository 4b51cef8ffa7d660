#include "Classes/Presentation/Categories/UIAlertController+InfoAlert.h"

#include "Platform/UI/AlertController.h"

namespace InfoAlert {

std::shared_ptr<platform::AlertController>
infoAlertControllerWithTitle(std::optional<std::string> title, std::optional<std::string> message,
                             std::string okButtonTitle, platform::AlertAction::Handler handler) {
    auto alert = platform::AlertController::alertControllerWithTitle(
        std::move(title), std::move(message), platform::AlertControllerStyle::Alert);
    alert->addAction(platform::AlertAction::actionWithTitle(
        std::move(okButtonTitle), platform::AlertActionStyle::Cancel, std::move(handler)));
    return alert;
}

} // namespace InfoAlert
