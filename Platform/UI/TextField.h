#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/TextAlignment.h"
#include "Platform/UI/TextFieldBorderStyle.h"
#include "Platform/UI/TextFieldViewMode.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TextLayout.h"
#include "Platform/UI/TextRange.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class TextFieldDelegate;

// A single line of editable text. Typing arrives through TextInput and asks the delegate exactly
// as the platform does (see Platform/UI/README.md for the order); text set in code asks nothing,
// sends no event and posts nothing. A tap that lifts inside begins editing, or clears the text on
// the clear button. Return asks the delegate unless the return key is off (no text while it enables
// itself automatically). A secure field shows one bullet per character, and the first edit after
// editing begins replaces all of its text, as on the platform. Notifications name the field (as a
// View pointer) as sender and carry it, as std::shared_ptr<TextField>, as object.
class TextField : public Control, public TextInput {
public:
    TextField();
    explicit TextField(const Rect& frame);
    ~TextField() override;

    const std::string& text() const;
    virtual void setText(std::string text);
    const std::optional<AttributedString>& attributedText() const { return attributedText_; }
    virtual void setAttributedText(std::optional<AttributedString> text);
    const std::string& placeholder() const;
    void setPlaceholder(std::string placeholder);
    const std::optional<AttributedString>& attributedPlaceholder() const {
        return attributedPlaceholder_;
    }
    void setAttributedPlaceholder(std::optional<AttributedString> placeholder);
    const Font& font() const { return font_; }
    virtual void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color) { textColor_ = color; }
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment) { textAlignment_ = alignment; }
    TextFieldBorderStyle borderStyle() const { return borderStyle_; }
    virtual void setBorderStyle(TextFieldBorderStyle style);

    bool isSecureTextEntry() const { return textInputTraits().secureTextEntry; }
    virtual void setSecureTextEntry(bool secure);

    // Side views are subviews, framed by the rect methods and shown per their mode.
    TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(TextFieldViewMode mode);
    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(TextFieldViewMode mode);
    const std::shared_ptr<View>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view);
    TextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(TextFieldViewMode mode);

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

    // The selection while editing (an empty range is the caret); empty when not editing.
    const std::optional<TextRange>& selectedTextRange() const { return selectedTextRange_; }
    void setSelectedTextRange(std::optional<TextRange> range);
    // Shown per its mode, and only while there is text.
    bool isClearButtonVisible() const;
    // What the clear button does when tapped: asks should-clear, clears (editing-changed and the
    // text-did-change notification), and begins editing when not editing.
    void pressClearButton();

    // Where things go within `bounds`; overridable, as on the platform.
    virtual Rect textRectForBounds(const Rect& bounds) const;
    virtual Rect editingRectForBounds(const Rect& bounds) const;
    virtual Rect placeholderRectForBounds(const Rect& bounds) const;
    virtual Rect clearButtonRectForBounds(const Rect& bounds) const;
    virtual Rect leftViewRectForBounds(const Rect& bounds) const;
    virtual Rect rightViewRectForBounds(const Rect& bounds) const;
    // The caret before the UTF-16 position, in the field's coordinates.
    virtual Rect caretRectForPosition(size_t position) const;
    // Where the shown line's layout starts, from `area`'s left edge: the line placed by the
    // alignment while it fits (natural follows its direction); a longer line shows its start, and
    // while editing it scrolls sideways so that the caret stays in view.
    double textOffsetInRect(const Rect& area) const;
    // The edit menu: select and select-all with text, cut and copy with a selection (not in
    // secure fields), paste while editing.
    virtual bool canPerformActionWithSender(const std::string& action,
                                            const std::shared_ptr<void>& sender) const;

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void willMoveToWindow(const std::shared_ptr<Window>& newWindow) override;

    bool hasText() const override { return !text().empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void moveCaret(Direction direction) override;

    void endTracking(Point point) override;
    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;

protected:
    bool textInputShouldEndEditing() override;
    void textInputDidEndEditing() override;

private:
    std::shared_ptr<TextField> sharedField();
    bool isViewVisible(TextFieldViewMode mode) const;
    void setSideView(std::shared_ptr<View>& slot, std::shared_ptr<View> view);
    void answerReturnKey();
    // Asks the delegate, then replaces and tells everyone; false when refused or invalid.
    bool replaceCharacters(TextRange range, const std::string& replacement);
    void applyText(std::string text, std::optional<AttributedString> attributed);
    void textDidChange();
    void post(const char* name);
    std::string displayedText() const;
    // The shown text on one line, and its edges in the layout with the caret's positions at both
    // ends.
    struct ShownLine {
        TextLayout layout;
        double left = 0;
        double right = 0;
        bool rightToLeft = false;
        // The text of a secure field, whose layout shows bullets.
        std::string secureText;

        // Where the caret before a UTF-16 position of the text stands in the layout.
        double caretX(size_t position) const;
        size_t byteIndex(size_t position) const;
        size_t position(size_t byteIndex) const;
    };
    ShownLine shownLine() const;
    // Where the layout's origin goes, from `area`'s left edge.
    double originInRect(const ShownLine& line, const Rect& area) const;
    // A tap while editing puts the caret at the position nearest to it.
    void placeCaretAtPoint(Point point);
    double borderPadding() const;
    // Scrolls the line sideways just enough to show the caret, and no further than its end.
    void keepCaretInView();

    std::string text_;
    std::optional<AttributedString> attributedText_;
    std::string placeholder_;
    std::optional<AttributedString> attributedPlaceholder_;
    Font font_ = Font::systemFontOfSize(17);
    Color textColor_ = Color::blackColor();
    TextAlignment textAlignment_ = TextAlignment::Natural;
    TextFieldBorderStyle borderStyle_ = TextFieldBorderStyle::None;
    TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
    std::shared_ptr<View> leftView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never;
    std::shared_ptr<View> rightView_;
    TextFieldViewMode rightViewMode_ = TextFieldViewMode::Never;
    std::weak_ptr<TextFieldDelegate> delegate_;
    // A secure field replaces all of its text on the first edit of an editing session.
    bool clearsOnInsertion_ = false;
    std::optional<TextRange> selectedTextRange_;
    // How far the line is scrolled to the left while editing.
    double scrollOffset_ = 0;
};

} // namespace platform
