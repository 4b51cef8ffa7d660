/*
 * Shows attributed text in a scroll view, opens its links on a tap and edits it while it is first
 * responder. Typing and deleting go through replaceCharacters, which asks the delegate, has
 * TextInputEditing build the new text, places the caret and then reports the change. Caret moves
 * and edits set a flag that the next layout pass uses to scroll the caret into view. Text layouts
 * are requested from TextMeasurer when needed, and positions pass between its byte offsets and the
 * UTF-16 ranges used here.
 */
#include "Platform/UI/TextView.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/DataDetector.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/TextInputEditing.h"
#include "Platform/UI/TextMeasurer.h"
#include "Platform/UI/TextViewDelegate.h"
#include "Platform/UI/Touch.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A touch that moves further than this is a drag, not a tap.
constexpr double kTapMovement = 10;

// One opener serves all text views. It is created on first use and has no lock, which is why the
// setter insists on the main thread.
TextView::LinkOpener& linkOpener() {
    static TextView::LinkOpener opener;
    return opener;
}

} // namespace

TextView::TextView() : TextView(Rect::zero()) {}

TextView::TextView(const Rect& frame) : ScrollView(frame) {}

TextView::~TextView() = default;

void TextView::setText(std::string text) {
    setAttributedText(AttributedString(std::move(text)));
}

void TextView::setAttributedText(AttributedString text) {
    attributedText_ = std::move(text);
    const size_t length = attributedText_.length();
    // The old selection may lie past the end of the new text, so it is replaced: by a caret at the
    // end while editing, by the start otherwise. The delegate is not told.
    selectedRange_ = isEditing() ? TextRange{length, 0} : TextRange{};
    setNeedsLayout();
}

void TextView::setFont(const Font& font) {
    font_ = font;
    // A copy, because setAttributes changes the string whose runs are being walked. Clearing each
    // run's own font lets the new one apply to the whole text.
    const auto runs = attributedText_.runs();
    for (auto run : runs) {
        if (!run.attributes.font) continue;
        run.attributes.font.reset();
        attributedText_.setAttributes(run.attributes, run.range);
    }
    setNeedsLayout();
}

void TextView::setTextContainerInset(const EdgeInsets& inset) {
    textContainerInset_ = inset;
    setNeedsLayout();
}

void TextView::setEditable(bool editable) {
    editable_ = editable;
    // The flag is already off when editing ends, so code called on the way sees a read-only view.
    if (!editable && isFirstResponder()) resignFirstResponder();
}

void TextView::setSelectedRange(TextRange range) {
    const size_t length = attributedText_.length();
    // The location is clamped first so that the subtraction can't wrap. In a text of length 5, {3,
    // 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
    range.location = std::min(range.location, length);
    range.length = std::min(range.length, length - range.location);
    selectedRange_ = range;
}

TextLayout TextView::layoutForWidth(const AttributedString& text, double width) const {
    // A width of 320 with side insets of 8 and a padding of 5 leaves 320 - 16 - 10 = 294 for the
    // lines. A width of 0 asks for lines without a wrapping limit.
    const double lineWidth =
        width > 0 ? std::max(0.0, width - textContainerInset_.left - textContainerInset_.right -
                                      2 * textContainer_.lineFragmentPadding)
                  : 0;
    return TextMeasurer::layout(text, font_, {lineWidth, 0}, textContainer_.maximumNumberOfLines,
                                textContainer_.lineBreakMode, textAlignment_);
}

TextLayout TextView::textLayout() const {
    // Links show in the tint, underlined, which changes no size.
    AttributedString text = attributedText_;
    // Hit tests and carets use this styled layout, while sizeThatFits and lineFragmentRects
    // measure the text without it.
    TextAttributes style;
    style.foregroundColor = tintColor();
    style.underline = true;
    for (const auto& link : links())
        text.addAttributes(style, link.first);
    return layoutForWidth(text, bounds().width());
}

Point TextView::textOrigin() const {
    // Added to go from layout to view coordinates and subtracted to go back. The padding applies
    // to the sides, not the top.
    return {textContainerInset_.left + textContainer_.lineFragmentPadding, textContainerInset_.top};
}

std::vector<Rect> TextView::lineFragmentRects() const {
    const double width =
        std::max(0.0, bounds().width() - textContainerInset_.left - textContainerInset_.right);
    std::vector<Rect> rects;
    double y = textContainerInset_.top;
    for (const TextLine& line : layoutForWidth(attributedText_, bounds().width()).lines) {
        // Each rectangle spans the whole width between the insets, however short its line is.
        rects.push_back({textContainerInset_.left, y, width, line.height});
        y += line.height;
    }
    return rects;
}

void TextView::layoutSubviews() {
    ScrollView::layoutSubviews();
    // Set before scrolling, so that the caret is revealed within the size of the current text.
    setContentSize(sizeThatFits({bounds().width(), 0}));
    if (!revealsCaret_ || !isEditing()) return;
    // Cleared so that later layout passes don't pull the view back to the caret after the user
    // scrolls away.
    revealsCaret_ = false;
    const Rect caret = caretRectForPosition(selectedRange_.end());
    // Grown by the insets, so the first and last lines show their margins too. With insets of 8
    // and a 20-point caret at y 8, the rectangle runs from 0 to 36, the full height of one line.
    scrollRectToVisibleAnimated(
        {caret.minX(), caret.minY() - textContainerInset_.top, caret.width(),
         caret.height() + textContainerInset_.top + textContainerInset_.bottom},
        false);
}

Size TextView::sizeThatFits(Size size) const {
    const TextLayout layout = layoutForWidth(attributedText_, size.width);
    // A given width is returned unchanged. Otherwise the text's own width is rounded up: 100.2
    // with no insets and a padding of 5 gives 111.
    const double width = size.width > 0 ? size.width
                                        : std::ceil(layout.size.width + textContainerInset_.left +
                                                    textContainerInset_.right +
                                                    2 * textContainer_.lineFragmentPadding);
    return {width,
            std::ceil(textContainerInset_.top + layout.size.height + textContainerInset_.bottom)};
}

std::vector<std::pair<TextRange, URL>> TextView::links() const {
    auto links = attributedText_.links();
    if (editable_ || dataDetectorTypes_ == DataDetectorTypes::None) return links;
    const size_t attributed = links.size();
    for (auto& [range, url] : DataDetector::matches(text(), dataDetectorTypes_)) {
        // Links set in the text win over detected ones. Just the first `attributed` entries are
        // compared, and the iterators are taken anew each time because appending can reallocate
        // the vector.
        const bool overlaps = std::any_of(
            links.begin(), links.begin() + static_cast<long>(attributed),
            [&detected = range](const auto& link) {
                // Ends are exclusive, so {0, 5} and {5, 3} touch without overlapping.
                return link.first.location < detected.end() && detected.location < link.first.end();
            });
        if (!overlaps) links.emplace_back(range, std::move(url));
    }
    std::stable_sort(links.begin(), links.end(), [](const auto& a, const auto& b) {
        return a.first.location < b.first.location;
    });
    return links;
}

std::optional<size_t> TextView::characterIndexAtPoint(Point point) const {
    return textLayout().characterIndexAtPoint(point - textOrigin());
}

Rect TextView::caretRectForPosition(size_t position) const {
    const TextLayout layout = textLayout();
    const Point origin = textOrigin();
    const Rect caret = layout.caretRectForIndex(layout.byteIndex(position));
    // A layout with no caret height, such as that of no text, still gets a caret one font line
    // tall.
    if (caret.height() <= 0) return {origin.x, origin.y, kCaretWidth, font_.lineHeight()};
    return {origin.x + caret.minX(), origin.y + caret.minY(), kCaretWidth, caret.height()};
}

void TextView::setLinkOpener(LinkOpener opener) {
    QV_ASSERT_MAIN_THREAD();
    linkOpener() = std::move(opener);
}

bool TextView::becomeFirstResponder() {
    QV_ASSERT_MAIN_THREAD();
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (!window()) return becomeFirstResponderInWindow();
    // Holds the view alive while the delegate runs, since its code may drop other references.
    auto self = sharedTextView();
    auto delegate = this->delegate();
    if (delegate && !delegate->textViewShouldBeginEditing(self)) return false;
    {
        TakeOver takeOver;
        if (!ScrollView::becomeFirstResponder()) return false;
    }
    // Editing and the caret are in place before the delegate hears that editing began; the
    // keyboard comes last. A refusal by the delegate or the base class returns before this.
    setEditing(true);
    selectedRange_ = {attributedText_.length(), 0};
    if (delegate) delegate->textViewDidBeginEditing(self);
    showKeyboard(self);
    return true;
}

bool TextView::resignFirstResponder() {
    QV_ASSERT_MAIN_THREAD();
    return resignEditing(*this);
}

void TextView::willMoveToWindow(const std::shared_ptr<Window>& newWindow) {
    // Runs before the base class handles the move.
    endEditingLeavingWindow(*this, newWindow);
    ScrollView::willMoveToWindow(newWindow);
}

bool TextView::textInputShouldEndEditing() {
    auto delegate = this->delegate();
    return !delegate || delegate->textViewShouldEndEditing(sharedTextView());
}

void TextView::textInputDidEndEditing() {
    if (auto delegate = this->delegate()) delegate->textViewDidEndEditing(sharedTextView());
}

void TextView::insertText(const std::string& text) {
    QV_ASSERT_MAIN_THREAD();
    if (!isEditing() || text.empty() || !isValidUTF8(text)) return;
    // Stops a lone line break, the return key's input; longer text that contains one is not held
    // back here.
    if (text == "\n" && !isReturnKeyEnabled()) return;
    replaceCharacters(selectedRange_, text);
}

void TextView::deleteBackward() {
    QV_ASSERT_MAIN_THREAD();
    if (!isEditing()) return;
    TextRange range = selectedRange_;
    // With no selection the whole grapheme before the caret goes. At the start of the text the
    // range is empty, and the delegate is still asked before replaceCharacters gives up.
    if (range.length == 0) range = TextInputEditing::characterRangeBefore(text(), range.location);
    replaceCharacters(range, {});
}

void TextView::moveCaret(Direction direction) {
    QV_ASSERT_MAIN_THREAD();
    if (!isEditing()) return;
    // A selection collapses to its start or end in text order, without moving a further step.
    if (selectedRange_.length > 0) {
        moveCaretTo(direction == Direction::Left ? selectedRange_.location : selectedRange_.end());
        return;
    }
    const TextLayout layout = textLayout();
    moveCaretTo(layout.utf16Index(layout.moveCursorVisually(
        layout.byteIndex(selectedRange_.location), direction == Direction::Right)));
}

void TextView::moveCaretTo(size_t position) {
    const TextRange caret{position, 0};
    // A caret that stays put causes neither a layout pass nor a delegate call.
    if (caret == selectedRange_) return;
    selectedRange_ = caret;
    revealsCaret_ = true;
    setNeedsLayout();
    if (auto delegate = this->delegate()) delegate->textViewDidChangeSelection(sharedTextView());
}

bool TextView::replaceCharacters(TextRange range, const std::string& replacement) {
    auto self = sharedTextView();
    auto delegate = this->delegate();
    if (delegate &&
        !delegate->textViewShouldChangeTextInRangeReplacementText(self, range, replacement))
        return false;
    if (range.length == 0 && replacement.empty()) return false;
    // Checked against the text as it stands after the delegate ran: a range that no longer fits
    // leaves text and selection untouched.
    auto edited = TextInputEditing::replacing(attributedText_, range, replacement);
    if (!edited) return false;
    attributedText_ = std::move(*edited);
    // Just after the insertion: replacing {2, 3} with two letters puts the caret at 4.
    selectedRange_ = {range.location + utf16Length(replacement), 0};
    revealsCaret_ = true;
    setNeedsLayout();
    // Text and selection are both final before anyone is told; the selection change is reported
    // first, then the text change, then the notification.
    if (delegate) delegate->textViewDidChangeSelection(self);
    if (delegate) delegate->textViewDidChange(self);
    // The payload holds a std::shared_ptr<TextView>, and std::any_cast has to name exactly that
    // type.
    NotificationCenter::defaultCenter().post(UITextViewTextDidChangeNotification, std::any(self),
                                             static_cast<const View*>(this));
    return true;
}

void TextView::touchesBegan(const Touches& touches) {
    touchStart_ = touches.front()->locationInView(sharedView());
}

void TextView::touchesMoved(const Touches& touches) {
    if (!touchStart_) return;
    const Point moved = touches.front()->locationInView(sharedView()) - *touchStart_;
    // Once dropped, the start is not set again until a new touch begins, so moving back doesn't
    // restore the tap. A move of (6, 8) measures exactly 10 and still counts as one.
    if (std::hypot(moved.x, moved.y) > kTapMovement) touchStart_.reset();
}

void TextView::touchesEnded(const Touches& touches) {
    if (!touchStart_) return;
    // Forgotten before the tap is handled, as that can run delegate and opener code.
    touchStart_.reset();
    tapAt(touches.front()->locationInView(sharedView()));
}

void TextView::touchesCancelled(const Touches&) {
    touchStart_.reset();
}

void TextView::tapAt(Point point) {
    auto self = sharedTextView();
    const auto index = characterIndexAtPoint(point);
    // Links react while the view is not being edited; during editing a tap on one places the caret
    // instead.
    if (selectable_ && !isEditing() && index) {
        for (const auto& [range, url] : links()) {
            if (!range.contains(*index)) continue;
            auto delegate = this->delegate();
            // Whether the delegate refuses or the link opens, the tap ends here and does not start
            // editing.
            if (delegate && !delegate->textViewShouldInteractWithURLInRange(self, url, range))
                return;
            // Calls a copy, which stays valid if the opener is replaced during the call.
            if (auto opener = linkOpener()) opener(url);
            return;
        }
    }
    if (!editable_) return;
    if (!isEditing() && !becomeFirstResponder()) return;
    // On the text, the caret goes to the position nearest the tap, on screen: in right-to-left
    // text the caret before a character is on its right.
    const TextLayout layout = textLayout();
    // Follows becomeFirstResponder, which puts the caret at the end. A tap off the text sends it
    // there as well.
    moveCaretTo(index ? layout.utf16Index(layout.indexAtPoint(point - textOrigin()))
                      : attributedText_.length());
}

std::string TextView::describe() const {
    std::string description = ScrollView::describe() + " text=" + DumpText::quoted(text());
    if (!editable_) description += " read-only";
    if (isEditing()) description += " editing";
    return description;
}

std::shared_ptr<TextView> TextView::sharedTextView() {
    // The view must already be owned by a shared_ptr; otherwise, as in a constructor,
    // shared_from_this throws.
    return std::static_pointer_cast<TextView>(shared_from_this());
}

} // namespace platform
