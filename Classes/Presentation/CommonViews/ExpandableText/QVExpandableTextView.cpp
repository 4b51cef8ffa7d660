/*
 * Keeps a text view either fully open or cut to a number of lines, with a button at the end of the
 * last line. The expanded flag and the container's line limit change together, and each change
 * forces a layout. While collapsed, layout reads the line rectangles, decides whether the button
 * is needed, and reserves room for it with an exclusion path so that the text does not run beneath
 * it.
 */
#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextView.h"

#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextViewDelegate.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

#include <algorithm>

std::shared_ptr<QVExpandableTextView> QVExpandableTextView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVExpandableTextView>();
    view->setFrame(frame);
    view->setFont(platform::Font::systemFontOfSize(16));
    view->textContainer().lineFragmentPadding = 0;
    view->setScrollEnabled(false);
    view->setEditable(false);
    view->setSelectable(false);
    view->expandButton_ = QVArrowButton::create();
    view->expandButton_->arrowPadding = 4;
    view->expandButton_->titleLabel()->setFont(platform::Font::systemFontOfSize(16));
    view->expandButton_->titleLabel()->setText(QVLocalizedString("more"));
    view->expandButton_->setArrowPosition(QVArrowButtonArrowPositionAfter);
    view->expandButton_->addTarget(
        view, "onExpandButtonPressed:", &QVExpandableTextView::onExpandButtonPressed,
        platform::ControlEvents::TouchUpInside);
    view->addSubview(view->expandButton_);
    return view;
}

// While expanded the number is only stored; collapse() applies it later. The tail truncation is
// set here alone, when the text is collapsed.
void QVExpandableTextView::setCollapsedNumberOfLines(uint64_t lines) {
    collapsedNumberOfLines_ = lines;
    if (expanded_) return;
    textContainer().lineBreakMode = platform::LineBreakMode::TruncateTail;
    textContainer().maximumNumberOfLines = static_cast<int64_t>(lines);
}

void QVExpandableTextView::expand() {
    expanded_ = true;
    expandButton_->setHidden(true);
    // Zero lifts the line limit.
    textContainer().maximumNumberOfLines = 0;
    setNeedsLayout();
    // Lays out at once, so the exclusion path is already gone when the caller measures the text.
    layoutIfNeeded();
}

void QVExpandableTextView::collapse() {
    expanded_ = false;
    expandButton_->setHidden(false);
    textContainer().maximumNumberOfLines = static_cast<int64_t>(collapsedNumberOfLines_);
    setNeedsLayout();
    layoutIfNeeded();
}

void QVExpandableTextView::toggle() {
    if (expanded_)
        collapse();
    else
        expand();
}

// Only a press tells the delegate; expand(), collapse() and toggle() called from code do not. The
// text is already expanded when the delegate hears of it.
void QVExpandableTextView::onExpandButtonPressed(const std::shared_ptr<platform::Control>&) {
    expand();
    if (auto observer = expandableDelegate.lock()) observer->expandableTextViewDidToggle(*this);
}

void QVExpandableTextView::layoutSubviews() {
    platform::TextView::layoutSubviews();
    if (expanded_) {
        textContainer().exclusionPaths.clear();
        return;
    }
    const std::vector<platform::Rect> lines = lineFragmentRects();
    // A limit of zero means no collapsing, and testing it first also keeps the index below from
    // wrapping around. A line count equal to the limit goes on to show the button.
    if (collapsedNumberOfLines_ == 0 || lines.size() < collapsedNumberOfLines_) {
        expandButton_->setHidden(true);
        textContainer().exclusionPaths.clear();
        return;
    }
    platform::Rect last = lines[collapsedNumberOfLines_ - 1];
    expandButton_->setHidden(false);
    expandButton_->sizeToFit();
    const double width = bounds().size.width;
    const platform::Size button = expandButton_->bounds().size;
    // With a width of 300 and a button of 60 the line may reach 300 - 60 - 8 = 232. A shorter line
    // keeps its width, so the button follows the text closely.
    last.size.width = std::min(last.size.width, width - button.width - kButtonGap);
    // Line rectangles are in the text container's coordinates, so the top inset is added to get
    // the view's y.
    expandButton_->setFrame({last.maxX() + 2, last.minY() + textContainerInset().top + 0.5,
                             button.width, button.height});
    // Blocks the rest of the last line: in the same example, from x = 232 for a width of 68.
    textContainer().exclusionPaths = {platform::BezierPath::pathWithRect(
        {last.maxX(), last.minY(), width - last.size.width, last.size.height})};
}
