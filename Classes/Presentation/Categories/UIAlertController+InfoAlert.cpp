/*
 * Builds the alert controller first, then gives it its single button, and leaves presenting it to
 * the caller. A missing title or message is passed on as it is, and the handler is moved into the
 * button's action.
 */
#include "Classes/Presentation/Categories/UIAlertController+InfoAlert.h"

#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"

namespace InfoAlert {

std::shared_ptr<platform::AlertController> infoAlertControllerWithTitleMessageOkButtonTitleHandler(
    const std::optional<std::string>& title, const std::optional<std::string>& message,
    const std::string& okButtonTitle,
    std::function<void(const std::shared_ptr<platform::AlertAction>&)> handler) {
    auto alert = platform::AlertController::alertControllerWithTitle(
        title, message, platform::AlertControllerStyle::Alert);
    alert->addAction(platform::AlertAction::actionWithTitle(
        okButtonTitle, platform::AlertActionStyle::Cancel, std::move(handler)));
    return alert;
}

} // namespace InfoAlert
