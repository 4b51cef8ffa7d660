#pragma once

#include "Platform/UI/AlertAction.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class AlertController;
}

namespace InfoAlert {

// An alert with the title, the message and one cancel-style button.
std::shared_ptr<platform::AlertController>
infoAlertControllerWithTitle(std::optional<std::string> title, std::optional<std::string> message,
                             std::string okButtonTitle,
                             platform::AlertAction::Handler handler = {});

} // namespace InfoAlert
