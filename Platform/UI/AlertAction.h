#pragma once

#include "Platform/UI/AlertActionStyle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// One button of an alert or action sheet; its handler runs once the alert has been dismissed.
class AlertAction : public std::enable_shared_from_this<AlertAction> {
public:
    using Handler = std::function<void(const std::shared_ptr<AlertAction>& action)>;

    static std::shared_ptr<AlertAction>
    actionWithTitle(std::optional<std::string> title, AlertActionStyle style, Handler handler = {});

    const std::optional<std::string>& title() const { return title_; }
    AlertActionStyle style() const { return style_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    const Handler& handler() const { return handler_; }

private:
    std::optional<std::string> title_;
    AlertActionStyle style_ = AlertActionStyle::Default;
    bool enabled_ = true;
    Handler handler_;
};

} // namespace platform
