/*
 * Computes where a text field puts its text and clear button, and can suppress the caret and edit
 * actions. The text and editing areas share one calculation, which asks clearButtonRectForBounds
 * for the button's left edge, so both must agree on when the button shows.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountTextField.h"

#include "Platform/UI/TextFieldViewMode.h"

bool QVEditAccountTextField::isClearButtonShowing() const {
    // The text itself is not considered, so the space for the button stays reserved in an empty
    // field that is being edited.
    return isEditing() && clearButtonMode() != platform::TextFieldViewMode::Never;
}

platform::Rect QVEditAccountTextField::textRectForBounds(const platform::Rect& b) const {
    const double rightViewWidth = rightView() ? rightView()->bounds().size.width : 0;
    // With a width of 288, side insets of 16 and no right view, the idle text is 288 - 16 - 16 =
    // 256 wide. While the clear button shows, it starts at 288 - 19 - 16 = 253, leaving 253 - 16 =
    // 237.
    const double width =
        isClearButtonShowing()
            ? clearButtonRectForBounds(b).origin.x - contentInsets.left - rightViewWidth
            : b.size.width - contentInsets.left - rightViewWidth - contentInsets.right;
    return {contentInsets.left, contentInsets.top, width,
            platform::TextField::textRectForBounds(b).size.height};
}

platform::Rect QVEditAccountTextField::editingRectForBounds(const platform::Rect& b) const {
    return textRectForBounds(b);
}

platform::Rect QVEditAccountTextField::clearButtonRectForBounds(const platform::Rect& b) const {
    if (!isClearButtonShowing()) return {};
    return {b.size.width - kClearButtonWidth - kClearButtonInset, 0, kClearButtonWidth,
            b.size.height};
}

platform::Rect QVEditAccountTextField::caretRectForPosition(size_t position) const {
    // An empty rectangle leaves the caret nothing to draw in, while the field stays editable.
    if (shouldHideCaret) return {};
    return platform::TextField::caretRectForPosition(position);
}

bool QVEditAccountTextField::canPerformActionWithSender(const std::string& action,
                                                        const std::shared_ptr<void>& sender) const {
    if (disableActions) return false;
    return platform::TextField::canPerformActionWithSender(action, sender);
}
