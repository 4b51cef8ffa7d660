/*
 * Edits and measures a single line of text, with a placeholder, side views and a clear button.
 * `text_` is UTF-8, while ranges and caret positions count UTF-16 units; `attributedText_`, when
 * set, carries the same characters. Text set by the owner goes through applyText(), which tells
 * nobody; typed changes go through replaceCharacters(), which asks the delegate first and reports
 * afterwards. For display, shownLine() lays the line out, originInRect() places it and
 * keepCaretInView() scrolls it, so a change to text, font or selection must be followed by
 * keepCaretInView().
 */
#include "Platform/UI/TextField.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/TextFieldDelegate.h"
#include "Platform/UI/TextInputEditing.h"
#include "Platform/UI/TextMeasurer.h"
#include "Platform/UI/Window.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kClearButtonSide = 19;
constexpr double kClearButtonMargin = 6;
constexpr double kRoundedRectVerticalPadding = 5;

} // namespace

TextField::TextField() : TextField(Rect::zero()) {}

TextField::TextField(const Rect& frame) : Control(frame) {}

TextField::~TextField() = default;

const std::string& TextField::text() const {
    return text_;
}

void TextField::setText(std::string text) {
    applyText(std::move(text), std::nullopt);
}

void TextField::setAttributedText(std::optional<AttributedString> text) {
    std::string plain = text ? text->string() : std::string();
    applyText(std::move(plain), std::move(text));
}

const std::string& TextField::placeholder() const {
    return attributedPlaceholder_ ? attributedPlaceholder_->string() : placeholder_;
}

// The plain and the attributed placeholder exclude each other: each setter clears the other's
// value, so the last call wins, even when it sets an empty one.
void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    attributedPlaceholder_.reset();
}

void TextField::setAttributedPlaceholder(std::optional<AttributedString> placeholder) {
    attributedPlaceholder_ = std::move(placeholder);
    placeholder_.clear();
}

void TextField::setFont(const Font& font) {
    font_ = font;
    keepCaretInView();
    setNeedsLayout();
}

void TextField::setBorderStyle(TextFieldBorderStyle style) {
    borderStyle_ = style;
    setNeedsLayout();
}

void TextField::setSecureTextEntry(bool secure) {
    mutableTextInputTraits().secureTextEntry = secure;
    // Otherwise the next insertion would wipe a text that is now readable.
    if (!secure) clearsOnInsertion_ = false;
    keepCaretInView();
}

void TextField::setClearButtonMode(TextFieldViewMode mode) {
    clearButtonMode_ = mode;
    setNeedsLayout();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    setSideView(leftView_, std::move(view));
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    leftViewMode_ = mode;
    setNeedsLayout();
}

void TextField::setRightView(std::shared_ptr<View> view) {
    setSideView(rightView_, std::move(view));
}

void TextField::setRightViewMode(TextFieldViewMode mode) {
    rightViewMode_ = mode;
    setNeedsLayout();
}

// `slot` is the field's own left or right view. Setting the same view again returns early, so it
// is not taken out and put back.
void TextField::setSideView(std::shared_ptr<View>& slot, std::shared_ptr<View> view) {
    if (slot == view) return;
    if (slot) slot->removeFromSuperview();
    slot = std::move(view);
    if (slot) addSubview(slot);
    setNeedsLayout();
}

void TextField::setSelectedTextRange(std::optional<TextRange> range) {
    if (!isEditing()) return;
    const size_t length = utf16Length(text_);
    if (range) {
        // The location is limited first, since the room left for the length depends on it: in a
        // text of 5 units, {3, 10} becomes {3, 2} and {8, 1} becomes {5, 0}.
        range->location = std::min(range->location, length);
        range->length = std::min(range->length, length - range->location);
    }
    selectedTextRange_ = range;
    keepCaretInView();
}

bool TextField::isViewVisible(TextFieldViewMode mode) const {
    switch (mode) {
    case TextFieldViewMode::Never:
        return false;
    case TextFieldViewMode::WhileEditing:
        return isEditing();
    case TextFieldViewMode::UnlessEditing:
        return !isEditing();
    case TextFieldViewMode::Always:
        return true;
    }
    return false;
}

bool TextField::isClearButtonVisible() const {
    return !text_.empty() && isViewVisible(clearButtonMode_);
}

void TextField::pressClearButton() {
    QV_ASSERT_MAIN_THREAD();
    if (!isClearButtonVisible()) return;
    auto self = sharedField();
    if (auto delegate = this->delegate(); delegate && !delegate->textFieldShouldClear(self)) return;
    // applyText() reports nothing by itself, hence textDidChange() after it; the delegate's
    // question about changed characters is not asked here. An attributed text stays attributed,
    // only empty.
    applyText({},
              attributedText_ ? std::optional<AttributedString>(AttributedString()) : std::nullopt);
    textDidChange();
    if (!isEditing()) becomeFirstResponder();
}

double TextField::borderPadding() const {
    switch (borderStyle_) {
    case TextFieldBorderStyle::None:
        return 0;
    case TextFieldBorderStyle::Line:
    case TextFieldBorderStyle::Bezel:
        return 2;
    case TextFieldBorderStyle::RoundedRect:
        return 7;
    }
    return 0;
}

// Each side takes the larger of the border padding and whatever view reaches furthest in, not
// their sum. In bounds 200 wide with a rounded border and only the clear button showing, left is
// 7, right is max(7, 200 - 175) = 25 and 168 remain. Bounds too narrow for both sides give a width
// of 0.
Rect TextField::textRectForBounds(const Rect& bounds) const {
    double left = borderPadding();
    double right = borderPadding();
    if (leftView_ && isViewVisible(leftViewMode_))
        left = std::max(left, leftViewRectForBounds(bounds).maxX() - bounds.minX());
    if (rightView_ && isViewVisible(rightViewMode_))
        right = std::max(right, bounds.maxX() - rightViewRectForBounds(bounds).minX());
    if (isClearButtonVisible())
        right = std::max(right, bounds.maxX() - clearButtonRectForBounds(bounds).minX());
    return {bounds.minX() + left, bounds.minY(), std::max(0.0, bounds.width() - left - right),
            bounds.height()};
}

Rect TextField::editingRectForBounds(const Rect& bounds) const {
    return textRectForBounds(bounds);
}

Rect TextField::placeholderRectForBounds(const Rect& bounds) const {
    return textRectForBounds(bounds);
}

Rect TextField::clearButtonRectForBounds(const Rect& bounds) const {
    double right = bounds.maxX() - kClearButtonMargin;
    if (rightView_ && isViewVisible(rightViewMode_))
        right = rightViewRectForBounds(bounds).minX() - kClearButtonMargin;
    return {right - kClearButtonSide, bounds.midY() - kClearButtonSide / 2, kClearButtonSide,
            kClearButtonSide};
}

Rect TextField::leftViewRectForBounds(const Rect& bounds) const {
    if (!leftView_) return Rect::zero();
    const Size size = leftView_->bounds().size;
    return {bounds.minX(), bounds.midY() - size.height / 2, size.width, size.height};
}

Rect TextField::rightViewRectForBounds(const Rect& bounds) const {
    if (!rightView_) return Rect::zero();
    const Size size = rightView_->bounds().size;
    return {bounds.maxX() - size.width, bounds.midY() - size.height / 2, size.width, size.height};
}

// Adds three offsets: the text area's left edge, the line's shift inside it and the caret's place
// in the line. placeCaretAtPoint() undoes the same shifts.
Rect TextField::caretRectForPosition(size_t position) const {
    const Rect area = editingRectForBounds(bounds());
    const ShownLine line = shownLine();
    const double x = area.minX() + originInRect(line, area) + line.caretX(position);
    const double height = font_.lineHeight();
    return {x, area.midY() - height / 2, kCaretWidth, height};
}

double TextField::textOffsetInRect(const Rect& area) const {
    return originInRect(shownLine(), area);
}

TextField::ShownLine TextField::shownLine() const {
    const bool secure = isSecureTextEntry();
    const AttributedString text = secure ? AttributedString(TextInputEditing::bullets(text_))
                                         : attributedText_.value_or(AttributedString(text_));
    // `secureText` stays empty for a plain field, and byteIndex() and position() go by that to
    // tell whether bullets have to be mapped to characters.
    ShownLine line{TextMeasurer::layout(text, font_, Size::zero(), 1, LineBreakMode::Clip), 0, 0,
                   false, secure ? text_ : std::string()};
    if (line.layout.lines.empty()) return line;
    const TextLine& first = line.layout.lines.front();
    line.left = first.x;
    line.right = first.x + first.width;
    line.rightToLeft = first.rightToLeft;
    // Trailing spaces, which the line's width leaves out, still take the caret along.
    for (const size_t end : {size_t{0}, text.string().size()}) {
        const double x = line.layout.caretRectForIndex(end).minX();
        line.left = std::min(line.left, x);
        line.right = std::max(line.right, x);
    }
    return line;
}

double TextField::ShownLine::caretX(size_t position) const {
    return layout.caretRectForIndex(byteIndex(position)).minX();
}

// A secure field shows one bullet per character of its text.
size_t TextField::ShownLine::byteIndex(size_t position) const {
    // Positions count units of the real text, but the layout holds bullets: the result is the size
    // in bytes of as many bullets as there are characters before `position`.
    if (secureText.empty()) return layout.byteIndex(position);
    return TextInputEditing::bullets(TextInputEditing::prefix(secureText, position)).size();
}

size_t TextField::ShownLine::position(size_t byteIndex) const {
    if (secureText.empty()) return layout.utf16Index(byteIndex);
    // Dividing by the size of one bullet gives the number of characters before the index. For an a
    // followed by a two-byte letter and an index after one bullet, the loop stops at the second
    // lead byte with `end` at 1, which is position 1; past the last character `end` is the whole
    // size.
    const size_t characters = byteIndex / TextInputEditing::bullets("*").size();
    size_t end = 0;
    for (size_t counted = 0; end < secureText.size(); ++end) {
        // Counts lead bytes: each starts a character.
        if ((static_cast<unsigned char>(secureText[end]) & 0xC0) != 0x80 && counted++ == characters)
            break;
    }
    return utf16Length(std::string_view(secureText).substr(0, end));
}

double TextField::originInRect(const ShownLine& line, const Rect& area) const {
    // The caret after the last character stays inside too.
    const double room = area.width() - kCaretWidth;
    const double whole = line.right - line.left;
    const bool toTheRight = textAlignment_ == TextAlignment::Right ||
                            (textAlignment_ == TextAlignment::Natural && line.rightToLeft);
    double left = 0;
    if (whole > room)
        // Shown from its start when not edited: the right end of right-to-left text.
        left = isEditing() ? -scrollOffset_ : (line.rightToLeft ? room - whole : 0);
    else if (textAlignment_ == TextAlignment::Center)
        left = (room - whole) / 2;
    else if (toTheRight)
        left = room - whole;
    return left - line.left;
}

// Moves the offset as little as brings the selection's end into view, starting from the previous
// one. With room for 100, a line of 160, an offset of 0 and the caret at 130, the first clamp
// gives 30; moving the caret back to 20 then gives 20. Without editing, a selection or an overflow
// the offset is 0.
void TextField::keepCaretInView() {
    const double previous = scrollOffset_;
    scrollOffset_ = 0;
    if (!isEditing() || !selectedTextRange_) return;
    const ShownLine line = shownLine();
    const double room = editingRectForBounds(bounds()).width() - kCaretWidth;
    const double whole = line.right - line.left;
    if (whole <= room) return;
    const double caret = line.caretX(selectedTextRange_->end()) - line.left;
    scrollOffset_ = std::clamp(previous, caret - room, caret);
    // Leaves no gap after the line's end; the bounds are in order because the line is wider than
    // the room here.
    scrollOffset_ = std::clamp(scrollOffset_, 0.0, whole - room);
}

bool TextField::canPerformActionWithSender(const std::string& action,
                                           const std::shared_ptr<void>&) const {
    const bool hasSelection = selectedTextRange_ && selectedTextRange_->length > 0;
    if (action == "cut:" || action == "copy:") return hasSelection && !isSecureTextEntry();
    if (action == "paste:") return isEditing();
    if (action == "select:" || action == "selectAll:") return isEditing() && !text_.empty();
    return false;
}

bool TextField::canBecomeFirstResponder() const {
    return isEnabled();
}

bool TextField::becomeFirstResponder() {
    QV_ASSERT_MAIN_THREAD();
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (!window()) return becomeFirstResponderInWindow();
    auto self = sharedField();
    auto delegate = this->delegate();
    if (delegate && !delegate->textFieldShouldBeginEditing(self)) return false;
    {
        TakeOver takeOver;
        if (!Control::becomeFirstResponder()) return false;
    }
    // The field's state is complete before the delegate, the targets and the observers hear of the
    // start, so they can read or change the selection. keepCaretInView() needs the editing flag
    // and the selection, so it follows both.
    setEditing(true);
    // A secure text that is already there is replaced as a whole by the first insertion, or
    // removed by the first deletion.
    clearsOnInsertion_ = isSecureTextEntry() && !text_.empty();
    selectedTextRange_ = TextRange{utf16Length(text_), 0};
    keepCaretInView();
    setNeedsLayout();
    if (delegate) delegate->textFieldDidBeginEditing(self);
    sendActionsForControlEvents(ControlEvents::EditingDidBegin);
    post(UITextFieldTextDidBeginEditingNotification);
    showKeyboard(self);
    return true;
}

bool TextField::resignFirstResponder() {
    QV_ASSERT_MAIN_THREAD();
    return resignEditing(*this);
}

void TextField::willMoveToWindow(const std::shared_ptr<Window>& newWindow) {
    endEditingLeavingWindow(*this, newWindow);
    Control::willMoveToWindow(newWindow);
}

bool TextField::textInputShouldEndEditing() {
    auto delegate = this->delegate();
    return !delegate || delegate->textFieldShouldEndEditing(sharedField());
}

// Clears the selection before telling anyone. With none left, keepCaretInView() sets the offset to
// 0 and the line shows from its start again.
void TextField::textInputDidEndEditing() {
    auto self = sharedField();
    clearsOnInsertion_ = false;
    selectedTextRange_.reset();
    keepCaretInView();
    setNeedsLayout();
    if (auto delegate = this->delegate()) delegate->textFieldDidEndEditing(self);
    sendActionsForControlEvents(ControlEvents::EditingDidEnd);
    post(UITextFieldTextDidEndEditingNotification);
}

// Feeds the text in piece by piece, with each newline acting as the Return key: ab, newline, cd
// inserts ab, answers Return, then inserts cd if the field is still editing. Text that is not
// valid UTF-8 is dropped whole.
void TextField::insertText(const std::string& text) {
    QV_ASSERT_MAIN_THREAD();
    if (!isEditing() || !isValidUTF8(text)) return;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string::npos ? text.size() : newline;
        if (end > start) {
            const TextRange range =
                clearsOnInsertion_ ? TextRange{0, utf16Length(text_)}
                                   : selectedTextRange_.value_or(TextRange{utf16Length(text_), 0});
            replaceCharacters(range, text.substr(start, end - start));
        }
        if (newline == std::string::npos) break;
        answerReturnKey();
        if (!isEditing()) break;
        start = newline + 1;
    }
}

void TextField::deleteBackward() {
    QV_ASSERT_MAIN_THREAD();
    if (!isEditing()) return;
    // Three cases in order: a secure text awaiting replacement goes whole, a selection goes as it
    // is, and a bare caret takes the character before it.
    TextRange range = selectedTextRange_.value_or(TextRange{utf16Length(text_), 0});
    if (clearsOnInsertion_)
        range = {0, utf16Length(text_)};
    else if (range.length == 0)
        range = TextInputEditing::characterRangeBefore(text_, range.location);
    replaceCharacters(range, {});
}

void TextField::moveCaret(Direction direction) {
    QV_ASSERT_MAIN_THREAD();
    if (!isEditing() || !selectedTextRange_) return;
    const TextRange selection = *selectedTextRange_;
    if (selection.length > 0) {
        // A selection collapses to the edge on the side of the arrow without a further step: {2,
        // 3} gives 2 for left and 5 for right.
        setSelectedTextRange(
            TextRange{direction == Direction::Left ? selection.location : selection.end(), 0});
        return;
    }
    const ShownLine line = shownLine();
    // The layout works with byte indices of the shown text, so the position is converted there and
    // back.
    const size_t moved = line.layout.moveCursorVisually(line.byteIndex(selection.location),
                                                        direction == Direction::Right);
    setSelectedTextRange(TextRange{line.position(moved), 0});
}

void TextField::placeCaretAtPoint(Point point) {
    const Rect area = editingRectForBounds(bounds());
    const ShownLine line = shownLine();
    if (line.layout.lines.empty()) return;
    const TextLine& first = line.layout.lines.front();
    // The point's height is replaced by the line's middle, so a tap above or below the line counts
    // by its x alone.
    const size_t index = line.layout.indexAtPoint(
        {point.x - area.minX() - originInRect(line, area), first.y + first.height / 2});
    setSelectedTextRange(TextRange{line.position(index), 0});
}

void TextField::answerReturnKey() {
    if (!isReturnKeyEnabled()) return;
    if (auto delegate = this->delegate()) delegate->textFieldShouldReturn(sharedField());
}

// Returns whether the text was replaced. The delegate may refuse, and a range for which
// replacing() gives nothing changes nothing either. The fields are set before textDidChange(), so
// listeners see the new text with the caret behind the replacement: xyz put over {1, 2} leaves it
// at 4.
bool TextField::replaceCharacters(TextRange range, const std::string& replacement) {
    auto self = sharedField();
    if (auto delegate = this->delegate();
        delegate && !delegate->textFieldShouldChangeCharactersInRangeReplacementString(self, range,
                                                                                       replacement))
        return false;
    if (range.length == 0 && replacement.empty()) return false;
    auto plain = TextInputEditing::replacing(text_, range, replacement);
    if (!plain) return false;
    std::optional<AttributedString> attributed;
    if (attributedText_)
        attributed = TextInputEditing::replacing(*attributedText_, range, replacement);
    clearsOnInsertion_ = false;
    text_ = std::move(*plain);
    attributedText_ = std::move(attributed);
    selectedTextRange_ = TextRange{range.location + utf16Length(replacement), 0};
    keepCaretInView();
    setNeedsLayout();
    textDidChange();
    return true;
}

// Sets both forms of the text together and, while editing, puts the caret at the end, because the
// old range may not fit the new text.
void TextField::applyText(std::string text, std::optional<AttributedString> attributed) {
    text_ = std::move(text);
    attributedText_ = std::move(attributed);
    if (isEditing()) selectedTextRange_ = TextRange{utf16Length(text_), 0};
    keepCaretInView();
    setNeedsLayout();
}

void TextField::textDidChange() {
    sendActionsForControlEvents(ControlEvents::EditingChanged);
    post(UITextFieldTextDidChangeNotification);
}

void TextField::post(const char* name) {
    NotificationCenter::defaultCenter().post(name, std::any(sharedField()),
                                             static_cast<const View*>(this));
}

std::shared_ptr<TextField> TextField::sharedField() {
    // Needs a field owned by a shared pointer; shared_from_this() throws otherwise.
    return std::static_pointer_cast<TextField>(shared_from_this());
}

std::string TextField::displayedText() const {
    return isSecureTextEntry() ? TextInputEditing::bullets(text_) : text_;
}

void TextField::endTracking(Point point) {
    Control::endTracking(point);
    if (!isTouchInside()) return;
    // A touch on the clear button wins over the rest. The touch that starts editing leaves the
    // caret at the end; only later ones place it.
    if (isClearButtonVisible() && clearButtonRectForBounds(bounds()).contains(point))
        pressClearButton();
    else if (!isEditing())
        becomeFirstResponder();
    else
        placeCaretAtPoint(point);
}

void TextField::layoutSubviews() {
    keepCaretInView();
    const Rect area = bounds();
    if (leftView_) {
        leftView_->setFrame(leftViewRectForBounds(area));
        leftView_->setHidden(!isViewVisible(leftViewMode_));
    }
    if (rightView_) {
        rightView_->setFrame(rightViewRectForBounds(area));
        rightView_->setHidden(!isViewVisible(rightViewMode_));
    }
}

// Ignores the size offered. A text 50.2 wide in a rounded border with a line height of 17 gives
// ceil(50.2 + 14) = 65 by 17 + 10 = 27; visible side views add their widths.
Size TextField::sizeThatFits(Size) const {
    const std::string shown = text_.empty() ? placeholder() : displayedText();
    double width = TextMeasurer::sizeOfString(shown, font_).width + 2 * borderPadding();
    if (leftView_ && isViewVisible(leftViewMode_)) width += leftView_->bounds().width();
    if (rightView_ && isViewVisible(rightViewMode_)) width += rightView_->bounds().width();
    const double vertical = borderStyle_ == TextFieldBorderStyle::RoundedRect
                                ? kRoundedRectVerticalPadding
                                : borderPadding();
    return {std::ceil(width), std::ceil(font_.lineHeight() + 2 * vertical)};
}

std::string TextField::describe() const {
    // Uses the displayed text, so a secure field's description holds bullets.
    std::string description = Control::describe() + " text=" + DumpText::quoted(displayedText());
    if (text_.empty() && !placeholder().empty())
        description += " placeholder=" + DumpText::quoted(placeholder());
    if (isSecureTextEntry()) description += " secure";
    if (isEditing()) description += " editing";
    return description;
}

} // namespace platform
