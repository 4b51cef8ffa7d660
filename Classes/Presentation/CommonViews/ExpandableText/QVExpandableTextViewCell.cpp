/*
 * Wraps an expandable text view in a table cell and passes text, line limit and expansion state
 * through to it. Every access goes through textView(), which creates the view on demand, so the
 * getters are not const. The cell adds insets around the text, computes its height from them, and
 * relays a press on the text view's button to its own delegate so that the owner can react.
 */
#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextView.h"
#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextViewCellDelegate.h"
#include "Platform/UI/HTMLConverter.h"

QVExpandableTextViewCell::QVExpandableTextViewCell(platform::TableViewCellStyle style,
                                                   std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

// The text view needs the cell's own shared pointer as its delegate, so it comes on first use.
const std::shared_ptr<QVExpandableTextView>& QVExpandableTextViewCell::textView() {
    // Must not be reached from the constructor, where no shared pointer to the cell exists yet.
    if (!textView_) {
        textView_ = QVExpandableTextView::create();
        textView_->setTextColor(ApplicationColors::qv_grayishBrownColor());
        // The text view holds its delegate weakly, so the cell owning the view does not create a
        // cycle.
        textView_->expandableDelegate =
            std::static_pointer_cast<QVExpandableTextViewCell>(sharedView());
        contentView()->addSubview(textView_);
    }
    return textView_;
}

std::optional<platform::AttributedString>
QVExpandableTextViewCell::attributedStringWithHTMLString(const std::string& html) {
    return platform::HTMLConverter::attributedStringWithHTMLString(html);
}

std::string QVExpandableTextViewCell::text() {
    return textView()->text();
}

void QVExpandableTextViewCell::setText(std::string text) {
    textView()->setText(std::move(text));
}

// Returns the text view's plain text; the markup given to setHtmlString() is not kept.
std::string QVExpandableTextViewCell::htmlString() {
    return textView()->text();
}

void QVExpandableTextViewCell::setHtmlString(const std::string& html) {
    auto converted = attributedStringWithHTMLString(html);
    // A failed conversion empties the text, so a reused cell does not go on showing its previous
    // content.
    textView()->setAttributedText(converted ? *converted : platform::AttributedString(""));
}

uint64_t QVExpandableTextViewCell::collapsedNumberOfLines() {
    return textView()->collapsedNumberOfLines();
}

void QVExpandableTextViewCell::setCollapsedNumberOfLines(uint64_t lines) {
    textView()->setCollapsedNumberOfLines(lines);
}

bool QVExpandableTextViewCell::isExpanded() {
    return textView()->isExpanded();
}

// Lays the text view out even when the state is unchanged, and does not notify the delegate.
void QVExpandableTextViewCell::setExpanded(bool expanded) {
    if (expanded)
        textView()->expand();
    else
        textView()->collapse();
}

void QVExpandableTextViewCell::setContentInsets(const platform::EdgeInsets& insets) {
    contentInsets_ = insets;
    setNeedsLayout();
}

// Depends on the cell's current width, so that must be set first. For a width of 320 with side
// insets of 16, the text is measured at 288; a height of 60 with 10 above and below gives 80. The
// result also follows the current line limit, so it has to be asked for again after expanding or
// collapsing.
double QVExpandableTextViewCell::cellHeight() {
    const double width = bounds().size.width - contentInsets_.left - contentInsets_.right;
    const double height = textView()->sizeThatFits({width, 0}).height;
    return contentInsets_.top + height + contentInsets_.bottom;
}

void QVExpandableTextViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    // Creates the text view if nothing has asked for it before.
    Frame::setMargins(*textView(), contentInsets_);
}

// Passes the cell itself on, so the owner can tell which row changed. Nothing happens if the
// delegate is gone.
void QVExpandableTextViewCell::expandableTextViewDidToggle(QVExpandableTextView&) {
    if (auto observer = delegate.lock()) observer->expandableTextViewCellDidToggle(*this);
}
