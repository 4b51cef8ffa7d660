#pragma once

#include "Platform/UI/Rect.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class AlertAction;
class AlertController;

// Where an alert's parts are drawn within its view's bounds, so that drawing and a tap on the
// picture agree: a centred panel with the title, message and a row (two actions) or column of
// buttons, or, for an action sheet, a panel of buttons at the bottom with the cancel button apart
// under it.
class AlertLayout {
public:
    struct Button {
        std::shared_ptr<AlertAction> action;
        Rect frame;
        // The second button of a row has a hairline along its left edge.
        bool separatorOnLeft;
    };

    static constexpr double kAlertWidth = 270;
    static constexpr double kAlertButtonHeight = 44;
    static constexpr double kSheetButtonHeight = 57;
    static constexpr double kMargin = 8;
    static constexpr double kPadding = 16;

    AlertLayout(const AlertController& alert, const Rect& bounds);

    bool isSheet() const { return sheet_; }
    // The panels drawn behind the text and buttons (the sheet's cancel button has its own).
    const std::vector<Rect>& panels() const { return panels_; }
    const std::optional<Rect>& titleFrame() const { return titleFrame_; }
    const std::optional<Rect>& messageFrame() const { return messageFrame_; }
    const std::vector<Button>& buttons() const { return buttons_; }

    // The action whose button lies under the point, if any.
    std::shared_ptr<AlertAction> actionAtPoint(Point point) const;

private:
    bool sheet_;
    std::vector<Rect> panels_;
    std::optional<Rect> titleFrame_;
    std::optional<Rect> messageFrame_;
    std::vector<Button> buttons_;
};

} // namespace platform
