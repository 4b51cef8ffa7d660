/*
 * Shows the text of a chat message in a text view that fills the whole content view, and measures
 * texts for sizing. Drawing and measuring share textFont(), and the text view's own margins are
 * set to zero, so a measured size matches the area the text is drawn in. Changing the font or the
 * insets on one side alone would break that match.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"

#include "Platform/UI/DataDetectorTypes.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextMeasurer.h"
#include "Platform/UI/TextView.h"

QVChatMessageContentView::QVChatMessageContentView(const platform::Rect& frame)
    : QVChatBaseContentView(frame), textView_(std::make_shared<platform::TextView>()) {
    setBackgroundColor(platform::Color::clearColor());
    layer()->setShadowOpacity(0);
    textView_->setBackgroundColor(platform::Color::clearColor());
    // Padding and both insets are zero because TextMeasurer is given the bare width, with no
    // allowance for margins.
    textView_->textContainer().lineFragmentPadding = 0;
    textView_->setContentInset({0, 0, 0, 0});
    textView_->setTextContainerInset({0, 0, 0, 0});
    textView_->setEditable(false);
    // The view is sized to the full text, so there is nothing to scroll.
    textView_->setScrollEnabled(false);
    textView_->setSelectable(true);
    textView_->setDataDetectorTypes(platform::DataDetectorTypes::All);
    textView_->setFont(textFont());
    addSubview(textView_);
    // The initial value of linkColor_ doesn't reach the text view; this call sets the tint to
    // match it.
    setLinkColor(platform::Color::whiteColor());
}

platform::Font QVChatMessageContentView::textFont() {
    return platform::Font::systemFontOfSize(16);
}

platform::Size QVChatMessageContentView::sizeWithTextContrainedToWidth(const std::string& text,
                                                                       double width) {
    return platform::TextMeasurer::sizeOfString(text, textFont(), width);
}

std::string QVChatMessageContentView::text() const {
    return textView_->text();
}

void QVChatMessageContentView::setText(const std::string& text) {
    textView_->setText({});
    textView_->setText(text);
    setNeedsLayout();
}

platform::Color QVChatMessageContentView::textColor() const {
    return textView_->textColor();
}

void QVChatMessageContentView::setTextColor(const platform::Color& color) {
    textView_->setTextColor(color);
}

void QVChatMessageContentView::setLinkColor(const platform::Color& color) {
    // linkColor() returns this stored value, not the tint, so both are set together here.
    linkColor_ = color;
    // Detected links are drawn underlined in the view's tint.
    textView_->setTintColor(color);
}

// The text's own bounding size, so a short message gets a short bubble.
platform::Size QVChatMessageContentView::sizeThatFits(platform::Size size) const {
    // The offered height is ignored: a long text returns its measured height at this width.
    return sizeWithTextContrainedToWidth(text(), size.width);
}

void QVChatMessageContentView::layoutSubviews() {
    QVChatBaseContentView::layoutSubviews();
    textView_->setFrame(bounds());
}
