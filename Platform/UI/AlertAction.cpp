/*
 * Builds an alert action with its title, style and handler already in place; it starts enabled,
 * and the handler may be empty.
 */
#include "Platform/UI/AlertAction.h"

namespace platform {

std::shared_ptr<AlertAction> AlertAction::actionWithTitle(std::optional<std::string> title,
                                                          AlertActionStyle style, Handler handler) {
    auto action = std::make_shared<AlertAction>();
    action->title_ = std::move(title);
    action->style_ = style;
    action->handler_ = std::move(handler);
    return action;
}

} // namespace platform
