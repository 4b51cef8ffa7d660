/*
 * Describes an alert in one dump line, read from its controller at the time of the call, so later
 * changes to the message or actions show up.
 */
#include "Platform/UI/AlertView.h"

#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/DumpText.h"

namespace platform {

AlertView::AlertView(const Rect& frame, const std::shared_ptr<AlertController>& controller)
    : View(frame), controller_(controller) {}

std::string AlertView::describe() const {
    std::string text = View::describe();
    auto controller = controller_.lock();
    // The controller is held weakly; once it is gone, only the base view's text remains.
    if (!controller) return text;
    text += controller->preferredStyle() == AlertControllerStyle::Alert ? " alert" : " actionSheet";
    if (controller->message()) text += " message=" + DumpText::quoted(*controller->message());
    text += " actions=[";
    const auto& actions = controller->actions();
    for (size_t i = 0; i < actions.size(); ++i) {
        const auto& action = actions[i];
        if (i > 0) text += ", ";
        // An action without a title prints as empty quotes. A disabled cancel action reads
        // "Cancel" (cancel) disabled.
        text += DumpText::quoted(action->title().value_or(""));
        if (action->style() == AlertActionStyle::Cancel) text += " (cancel)";
        if (action->style() == AlertActionStyle::Destructive) text += " (destructive)";
        if (!action->isEnabled()) text += " disabled";
    }
    return text + "]";
}

} // namespace platform
