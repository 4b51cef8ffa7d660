/*
 * Gives a multi-line text view a placeholder by laying a half-transparent label over its text
 * area. The label shows only while the text is empty: typing is followed through a notification,
 * text set from code through setText(). Font and insets are shared with the label, so the
 * placeholder stands where the first line will.
 */
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

QVTextView::QVTextView(const platform::Rect& frame)
    : platform::TextView(frame), placeholderLabel_(std::make_shared<platform::Label>()) {
    placeholderLabel_->setFont(platform::Font::systemFontOfSize(14));
    placeholderLabel_->setTextColor(platform::Color::blackColor());
    placeholderLabel_->setAlpha(0.5);
    addSubview(placeholderLabel_);
    // Calls this class's setFont(), which uses the label; it works here because the label is built
    // in the initialiser list.
    setFont(platform::Font::systemFontOfSize(14));
    setTextColor(platform::Color::blackColor());
    // Any padding would push the text right of the label, which is placed by the inset alone.
    textContainer().lineFragmentPadding = 0;
    setTextContainerInset({kInset, kInset, kInset, kInset});
    layer()->setBorderColor(ApplicationColors::qv_darkGrayBorderColor());
    layer()->setBorderWidth(1);
    layer()->setCornerRadius(4);
    // The token goes with the view, so the raw pointer never outlives it.
    textChangeObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::UITextViewTextDidChangeNotification, static_cast<const platform::View*>(this),
        [this](const auto&) { textDidChange(); });
}

std::string QVTextView::placeholder() const {
    return placeholderLabel_->text();
}

void QVTextView::setPlaceholder(const std::string& placeholder) {
    placeholderLabel_->setText(placeholder);
}

void QVTextView::setFont(const platform::Font& font) {
    platform::TextView::setFont(font);
    placeholderLabel_->setFont(font);
}

void QVTextView::setText(std::string text) {
    platform::TextView::setText(std::move(text));
    // Reads the stored text back, since the argument has been moved from.
    placeholderLabel_->setHidden(!this->text().empty());
}

void QVTextView::textDidChange() {
    placeholderLabel_->setHidden(!text().empty());
}

void QVTextView::layoutSubviews() {
    platform::TextView::layoutSubviews();
    const platform::EdgeInsets inset = textContainerInset();
    // Sizing first supplies the height for the current font; the frame then keeps it and stretches
    // the width between the insets.
    placeholderLabel_->sizeToFit();
    placeholderLabel_->setFrame({inset.left, inset.top,
                                 bounds().size.width - inset.left - inset.right,
                                 placeholderLabel_->frame().size.height});
}
