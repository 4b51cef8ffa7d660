/*
 * Stacks two centred labels, a title and a smaller subtitle, and gives the full height to one of
 * them when the other is empty. The setters change the text and mark the layout as stale;
 * layoutSubviews then picks the arrangement from which texts are empty. A tap anywhere on the view
 * goes through the gesture recognizer to the delegate.
 */
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleView.h"

#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleViewDelegate.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <algorithm>

namespace {
constexpr double kTitleHeight = 20;
// Two points below the title's 20; with the subtitle's 12 this ends at 34, exactly kHeight.
constexpr double kSubtitleTop = 22;
constexpr double kSubtitleHeight = 12;
} // namespace

// The recognizer needs a shared pointer to the view as its target, so everything is assembled here
// after the object exists.
std::shared_ptr<QVChatTitleView> QVChatTitleView::create() {
    auto view = std::make_shared<QVChatTitleView>();
    view->titleLabel_ = std::make_shared<platform::Label>();
    view->titleLabel_->setFont(
        platform::Font::systemFontOfSize(17, platform::FontWeight::Semibold));
    view->titleLabel_->setTextColor(platform::Color::blackColor());
    view->titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    view->addSubview(view->titleLabel_);
    view->subtitleLabel_ = std::make_shared<platform::Label>();
    view->subtitleLabel_->setFont(platform::Font::systemFontOfSize(10));
    view->subtitleLabel_->setTextColor(platform::Color::fromWhite(0, 0.5));
    view->subtitleLabel_->setTextAlignment(platform::TextAlignment::Center);
    view->addSubview(view->subtitleLabel_);
    view->tapGestureRecognizer_ = std::make_shared<platform::TapGestureRecognizer>();
    view->tapGestureRecognizer_->addTarget(view, "tapped:", &QVChatTitleView::tapped);
    view->addGestureRecognizer(view->tapGestureRecognizer_);
    return view;
}

std::string QVChatTitleView::title() const {
    return titleLabel_->text();
}

// No value and an empty string count as the same. Only the layout is refreshed: the bounds stay as
// they are until sizeToFit or the owner changes them.
void QVChatTitleView::setTitle(const std::optional<std::string>& title) {
    titleLabel_->setText(title.value_or(""));
    setNeedsLayout();
}

std::string QVChatTitleView::subtitle() const {
    return subtitleLabel_->text();
}

void QVChatTitleView::setSubtitle(const std::optional<std::string>& subtitle) {
    subtitleLabel_->setText(subtitle.value_or(""));
    setNeedsLayout();
}

// Takes the wider of the two labels and a fixed height: widths of 120 and 80 give 120 by 34, even
// if one text is empty.
platform::Size QVChatTitleView::sizeThatFits(platform::Size size) const {
    return {
        std::max(titleLabel_->sizeThatFits(size).width, subtitleLabel_->sizeThatFits(size).width),
        kHeight};
}

void QVChatTitleView::sizeToFit() {
    const platform::Size size = sizeThatFits({});
    // Sets the bounds and not the frame, so the view keeps its centre while its width changes.
    setBounds({0, 0, size.width, size.height});
}

void QVChatTitleView::layoutSubviews() {
    View::layoutSubviews();
    const platform::Rect whole = bounds();
    // With both texts empty this branch is taken too. The label left out keeps its old frame,
    // which does not show because it has no text to draw.
    if (subtitleLabel_->text().empty()) {
        titleLabel_->setFrame(whole);
    } else if (titleLabel_->text().empty()) {
        subtitleLabel_->setFrame(whole);
    } else {
        titleLabel_->setFrame({0, 0, whole.size.width, kTitleHeight});
        subtitleLabel_->setFrame({0, kSubtitleTop, whole.size.width, kSubtitleHeight});
    }
}

void QVChatTitleView::tapped(const std::shared_ptr<platform::GestureRecognizer>&) {
    // The delegate is held weakly; once it is gone, taps do nothing.
    if (auto target = delegate.lock()) target->chatTitleViewDidRequestAction(*this);
}
