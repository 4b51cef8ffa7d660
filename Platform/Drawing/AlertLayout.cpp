/*
 * Turns an alert's style, texts and actions into frames, all within the constructor. The texts are
 * first measured from a provisional top of zero, which gives the panel's height; that height fixes
 * the panel's real top, and then the text frames are moved there and the buttons placed below
 * them. Each button keeps its action, so actionAtPoint searches the very frames that are drawn.
 */
#include "Platform/Drawing/AlertLayout.h"

#include "Platform/Drawing/AlertDrawing.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/TextMeasurer.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kTextTop = 20;
constexpr double kTextGap = 4;
constexpr double kTextBottom = 20;

bool isCancel(const std::shared_ptr<AlertAction>& action) {
    return action->style() == AlertActionStyle::Cancel;
}

// The text's frame at the top of a panel of the given width, or nothing for no text.
std::optional<Rect> textFrame(const std::optional<std::string>& text, const Font& font, double x,
                              double& y, double width) {
    if (!text || text->empty()) return std::nullopt;
    const double height = TextMeasurer::sizeOfString(*text, font, width).height;
    const Rect frame{x, y, width, height};
    // Moves the caller's y on, so that the message lands under the title. Missing text leaves y
    // alone, and a message without a title starts at the top padding.
    y += height + kTextGap;
    return frame;
}

} // namespace

AlertLayout::AlertLayout(const AlertController& alert, const Rect& bounds)
    : sheet_(alert.preferredStyle() == AlertControllerStyle::ActionSheet) {
    std::vector<std::shared_ptr<AlertAction>> actions;
    std::shared_ptr<AlertAction> cancel;
    for (const auto& action : alert.actions()) {
        // Only the first cancel action is set apart; a later one stays among the others in its
        // given place.
        if (isCancel(action) && !cancel)
            cancel = action;
        else
            actions.push_back(action);
    }
    const double width = sheet_ ? std::max(0.0, bounds.width() - 2 * kMargin) : kAlertWidth;
    const double x = sheet_ ? bounds.minX() + kMargin : bounds.midX() - width / 2;
    const double textWidth = std::max(0.0, width - 2 * kPadding);

    double y = kTextTop;
    titleFrame_ =
        textFrame(alert.title(), AlertDrawing::titleFont(sheet_), x + kPadding, y, textWidth);
    messageFrame_ =
        textFrame(alert.message(), AlertDrawing::messageFont(), x + kPadding, y, textWidth);
    const bool hasText = titleFrame_ || messageFrame_;
    // The last text left a gap behind it, which is swapped for the bottom padding. A title 20 high
    // and a message 16 high bring y to 20 + 20 + 4 + 16 + 4 = 64, so the text takes 64 - 4 + 20 =
    // 80.
    const double textHeight = hasText ? y - kTextGap + kTextBottom : 0;

    const double buttonHeight = sheet_ ? kSheetButtonHeight : kAlertButtonHeight;
    const bool row = !sheet_ && alert.actions().size() == 2;
    if (!sheet_ && cancel) {
        // An alert's cancel button comes first in a row, last in a column.
        if (row)
            actions.insert(actions.begin(), cancel);
        else
            actions.push_back(cancel);
        // From here on, a cancel that is set means a sheet's separate button, which needs a panel
        // of its own.
        cancel.reset();
    }
    const double buttonsHeight =
        row ? buttonHeight : buttonHeight * static_cast<double>(actions.size());
    const double panelHeight = textHeight + buttonsHeight;
    const double cancelHeight = cancel ? kMargin + buttonHeight : 0;
    // A sheet is stacked up from the bottom edge. With bounds ending at 568, three actions, a
    // cancel button and no text, the top is 568 - 8 - 65 - 171 = 324; the panel ends at 495 and
    // the cancel button starts at 503, one margin lower.
    const double top = sheet_ ? bounds.maxY() - kMargin - cancelHeight - panelHeight
                              : bounds.midY() - panelHeight / 2;

    // A sheet with nothing but a cancel button has no main panel.
    if (panelHeight > 0) panels_.push_back({x, top, width, panelHeight});
    if (titleFrame_) *titleFrame_ = titleFrame_->offsetBy(0, top);
    if (messageFrame_) *messageFrame_ = messageFrame_->offsetBy(0, top);
    for (size_t i = 0; i < actions.size(); ++i) {
        const auto index = static_cast<double>(i);
        const Rect frame =
            row ? Rect{x + width / 2 * index, top + textHeight, width / 2, buttonHeight}
                : Rect{x, top + textHeight + buttonHeight * index, width, buttonHeight};
        buttons_.push_back({actions[i], frame, row && i > 0});
    }
    if (cancel) {
        const Rect frame{x, bounds.maxY() - kMargin - buttonHeight, width, buttonHeight};
        panels_.push_back(frame);
        buttons_.push_back({cancel, frame, false});
    }
}

std::shared_ptr<AlertAction> AlertLayout::actionAtPoint(Point point) const {
    // Points on the texts, in the gap above a sheet's cancel button or on the dimmed background
    // match no button. The enabled state is not looked at, so a disabled button's action is
    // returned too.
    for (const Button& button : buttons_) {
        if (button.frame.contains(point)) return button.action;
    }
    return nullptr;
}

} // namespace platform
