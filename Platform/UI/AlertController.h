#pragma once

#include "Platform/UI/AlertControllerStyle.h"
#include "Platform/UI/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AlertAction;

// An alert or action sheet, shown by presenting it. Its title is the controller's title. A tap
// on an action dismisses the alert (animated) and runs the action's handler after the dismissal
// has ended. Presented alerts can be found and their actions tapped by title, as tests and the
// console do.
class AlertController : public ViewController {
public:
    // Presented over the full screen, so its presenter stays shown underneath.
    AlertController();

    static std::shared_ptr<AlertController>
    alertControllerWithTitle(std::optional<std::string> title, std::optional<std::string> message,
                             AlertControllerStyle preferredStyle);

    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message) { message_ = std::move(message); }
    // Overridable, as subclasses that always show as an alert or a sheet do.
    virtual AlertControllerStyle preferredStyle() const { return preferredStyle_; }
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    void addAction(const std::shared_ptr<AlertAction>& action);

    // What a tap on the action's button does: false (and nothing) when the alert is not presented,
    // still coming up or already going, or has no enabled action of that title.
    bool tapActionWithTitle(const std::string& title);
    // The alerts presented in the visible windows, topmost window first.
    static std::vector<std::shared_ptr<AlertController>> presentedAlerts();

    void loadView() override;

private:
    std::optional<std::string> message_;
    AlertControllerStyle preferredStyle_ = AlertControllerStyle::Alert;
    std::vector<std::shared_ptr<AlertAction>> actions_;
};

} // namespace platform
