#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class AlertAction;
class AlertController;
} // namespace platform

// The application's standard information alert.
namespace InfoAlert {

// An alert (not a sheet) with one cancel-style button that runs the handler, if any; returned, not
// shown.
std::shared_ptr<platform::AlertController> infoAlertControllerWithTitleMessageOkButtonTitleHandler(
    const std::optional<std::string>& title, const std::optional<std::string>& message,
    const std::string& okButtonTitle,
    std::function<void(const std::shared_ptr<platform::AlertAction>&)> handler);

} // namespace InfoAlert
