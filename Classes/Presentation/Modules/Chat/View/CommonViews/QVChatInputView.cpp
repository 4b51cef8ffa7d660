/*
 * Runs a message entry bar whose height follows its content. Typing, setText and a change of card
 * all end in textDidChange, which refreshes the buttons, works out the wanted height and asks the
 * owner for it through the delegate. The bar never resizes itself: the owner changes the bounds,
 * and layoutSubviews then shares out the room, card on top, text below, buttons at the bottom
 * corners. The attached card and the enabled flag are the shared state that decides which buttons
 * work.
 */
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputViewDelegate.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

namespace {

// Taken off the bar's width before the card is measured: a 320 wide bar offers the card 220, which
// leaves 50 on each side once it is centred.
constexpr double kCardMargin = 100;
// Room above the card for the remove button, and below it.
constexpr double kCardContainerExtra = 18;
// Shifts the card down from the container's middle, splitting the 18 extra points into 15 above,
// for the remove button, and 3 below.
constexpr double kCardDrop = 6;
// Only this strip along the top edge casts the shadow, not the whole bar.
constexpr double kShadowHeight = 4;

std::shared_ptr<platform::Button> chatInputButton(const char* image) {
    auto button = std::make_shared<platform::Button>();
    button->setImage(platform::Image::imageNamed(image), platform::ControlState::Normal);
    return button;
}

} // namespace

// Setup happens here and not in a constructor because the text view's delegate and the button
// targets need a shared pointer to the finished object.
std::shared_ptr<QVChatInputView> QVChatInputView::create() {
    auto bar = std::make_shared<QVChatInputView>();
    bar->setBackgroundColor(platform::Color::whiteColor());
    bar->layer()->setShadowColor(platform::Color::blackColor());
    bar->layer()->setShadowOpacity(0.3);
    bar->layer()->setShadowOffset({0, 0});
    bar->layer()->setShadowRadius(2);

    bar->textView_ = std::make_shared<QVTextView>();
    bar->textView_->layer()->setBorderWidth(0);
    bar->textView_->setFont(platform::Font::systemFontOfSize(16));
    bar->textView_->textContainer().lineFragmentPadding = 0;
    bar->textView_->setTextContainerInset({12, 0, 12, 0});
    bar->textView_->setTintColor(ApplicationColors::qv_darkSkyBlueColor());
    bar->textView_->setDelegate(std::static_pointer_cast<platform::TextViewDelegate>(bar));

    bar->messageContentViewContainer_ = std::make_shared<platform::View>();
    bar->messageContentViewContainer_->setBackgroundColor(platform::Color::whiteColor());
    bar->addContentButton_ = chatInputButton("iconAddContent");
    bar->sendButton_ = chatInputButton("iconSendMessage");
    bar->sendButton_->setEnabled(false);
    bar->removeContentButton_ = chatInputButton("iconDeleteAttach");
    bar->addContentButton_->addTarget(
        bar, "addContentButtonPressed:", &QVChatInputView::addContentButtonPressed,
        platform::ControlEvents::TouchUpInside);
    bar->sendButton_->addTarget(bar, "sendButtonPressed:", &QVChatInputView::sendButtonPressed,
                                platform::ControlEvents::TouchUpInside);
    bar->removeContentButton_->addTarget(
        bar, "removeContentButtonPressed:", &QVChatInputView::removeContentButtonPressed,
        platform::ControlEvents::TouchUpInside);

    bar->addSubview(bar->textView_);
    bar->addSubview(bar->messageContentViewContainer_);
    bar->addSubview(bar->addContentButton_);
    bar->addSubview(bar->sendButton_);
    // Inside the container, the remove button hides together with it, and it is already in place
    // as the anchor below which setMessageContentView inserts a card.
    bar->messageContentViewContainer_->addSubview(bar->removeContentButton_);
    // Comes after the text view and buttons exist, since it touches them. It also turns the flag
    // on, which starts out false.
    bar->setEnabled(true);
    return bar;
}

std::string QVChatInputView::text() const {
    // Trims only the returned copy; the text view keeps what was typed, spaces included.
    return platform::trimmingWhitespaceAndNewlines(textView_->text());
}

void QVChatInputView::setText(const std::string& text) {
    textView_->setText(text);
    textDidChange();
}

// A bar that is not enabled offers nothing, and blank text alone is nothing to send.
void QVChatInputView::updateButtons() {
    // Three typed spaces trim to nothing, so the send button stays off unless a card is attached.
    sendButton_->setEnabled(enabled_ && (!text().empty() || messageContentView_));
    // The bar holds one card at a time, so adding is off until the present one is removed.
    addContentButton_->setEnabled(enabled_ && !messageContentView_);
}

// A closed bar invites no message.
void QVChatInputView::setEnabled(bool enabled) {
    enabled_ = enabled;
    textView_->setEditable(enabled);
    textView_->setPlaceholder(enabled ? QVLocalizedString("Write a message...") : "");
    updateButtons();
}

// Swaps the card, or takes it off when given null. The old view leaves its superview first, so two
// cards are never in the container together.
void QVChatInputView::setMessageContentView(std::shared_ptr<QVChatBaseContentView> view) {
    if (messageContentView_) messageContentView_->removeFromSuperview();
    messageContentView_ = std::move(view);
    // The card goes beneath the remove button, which overlaps its corner and would otherwise be
    // partly covered.
    if (messageContentView_)
        messageContentViewContainer_->insertSubviewBelowSubview(messageContentView_,
                                                                removeContentButton_);
    // Asked for explicitly because a new card of the same height leaves the wanted height
    // unchanged, and then the owner has no reason to resize the bar.
    setNeedsLayout();
    textDidChange();
}

double QVChatInputView::messageContentHeight() const {
    if (!messageContentView_) return 0;
    // Must be the same width that layoutSubviews proposes, or the requested height would not match
    // the card as laid out.
    const double width = bounds().size.width - kCardMargin;
    return kCardContainerExtra + messageContentView_->sizeThatFits({width, 0}).height;
}

// The text keeps at least one whole line under a card: an empty text measures no line at all.
double QVChatInputView::wantedHeight() const {
    // Measures at the text view's width from the last layout. Text needing 65 points with a card
    // 60 high gives 65 + 78 = 143; text needing 20 and no card gives 46.
    return std::max(textView_->sizeThatFits({textView_->bounds().size.width, 0}).height,
                    kMinimumHeight) +
           messageContentHeight();
}

void QVChatInputView::textDidChange() {
    updateButtons();
    const double height = wantedHeight();
    auto owner = delegate.lock();
    // The owner is asked only when the height would really change, so ordinary typing within a
    // line causes no resizing. The text report follows in either case.
    if (owner && height != bounds().size.height)
        owner->chatInputViewDidRequestHeight(*this, std::max(height, kMinimumHeight));
    if (owner) owner->chatInputViewTextDidChange(*this);
}

void QVChatInputView::textViewDidChange(const std::shared_ptr<platform::TextView>&) {
    textDidChange();
}

bool QVChatInputView::canBecomeFirstResponder() const {
    return textView_->canBecomeFirstResponder();
}

// Focus passes to the text view, so callers can treat the bar itself as the input field.
bool QVChatInputView::becomeFirstResponder() {
    return textView_->becomeFirstResponder();
}

void QVChatInputView::layoutSubviews() {
    View::layoutSubviews();
    const platform::Size bar = bounds().size;
    layer()->setShadowPath(platform::BezierPath::pathWithRect({0, 0, bar.width, kShadowHeight}));
    if (messageContentView_) {
        messageContentViewContainer_->setHidden(false);
        const platform::Size card = messageContentView_->sizeThatFits({bar.width - kCardMargin, 0});
        messageContentView_->setBounds({0, 0, card.width, card.height});
        messageContentViewContainer_->setFrame(
            {0, 0, bar.width, card.height + kCardContainerExtra});
        // Read after the container has its new frame, because the card is centred in it. A card 60
        // high gets a container of 78 and a centre at 45, so it spans 15 to 75.
        const platform::Size container = messageContentViewContainer_->bounds().size;
        messageContentView_->setCenter({container.width / 2, container.height / 2 + kCardDrop});
        messageContentView_->layoutIfNeeded();
        removeContentButton_->sizeToFit();
        const platform::Rect cardFrame = messageContentView_->frame();
        // Centres the button on the card's top right corner, so it needs the card's final frame
        // and its own size first.
        removeContentButton_->setCenter({cardFrame.maxX(), cardFrame.origin.y});
    } else {
        messageContentViewContainer_->setHidden(true);
        // An empty frame has its bottom edge at 0, so the text below starts at the top of the bar.
        messageContentViewContainer_->setFrame({});
    }
    // Both buttons are measured from the bottom edge, so they stay beside the last line as the bar
    // grows.
    addContentButton_->setFrame({0, bar.height - kMinimumHeight, kButtonWidth, kMinimumHeight});
    sendButton_->setFrame(
        {bar.width - kButtonWidth, bar.height - kMinimumHeight, kButtonWidth, kMinimumHeight});
    const double top = messageContentViewContainer_->frame().maxY();
    textView_->setFrame({kButtonWidth, top, bar.width - 2 * kButtonWidth, bar.height - top});
    const double fitting = textView_->sizeThatFits({textView_->bounds().size.width, 0}).height;
    // Scrolling starts only when the owner has granted less height than the text needs.
    textView_->setScrollEnabled(fitting > textView_->bounds().size.height);
    addContentButton_->setEnabled(enabled_ && !messageContentView_);
}

void QVChatInputView::addContentButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (auto owner = delegate.lock()) owner->chatInputViewDidRequestContentSearch(*this);
}

void QVChatInputView::sendButtonPressed(const std::shared_ptr<platform::Control>&) {
    // Repeats the rule of updateButtons because this method is public and can be called without
    // the button.
    if (!enabled_ || (text().empty() && !messageContentView_)) return;
    // Neither the text nor the card is cleared here; that is left to the owner.
    if (auto owner = delegate.lock()) owner->chatInputViewDidRequestSendText(*this, text());
}

void QVChatInputView::removeContentButtonPressed(const std::shared_ptr<platform::Control>&) {
    // The card is gone before the owner hears of its removal, and any height request and the text
    // report reach the owner ahead of that call.
    setMessageContentView(nullptr);
    if (auto owner = delegate.lock()) owner->chatInputViewDidRemoveContent(*this);
}
