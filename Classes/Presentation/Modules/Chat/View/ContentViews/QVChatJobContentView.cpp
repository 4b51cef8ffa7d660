/*
 * Builds and lays out the chat card of a job, with two lines of text and an arrow. The labels hold
 * the texts: setters write to them, turning a missing value into an empty string, and getters read
 * them back. Layout places the arrow first and gives the text the width left of it.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatJobContentView.h"

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewStyle.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

namespace cardStyle = QVChatContentViewStyle;

QVChatJobContentView::QVChatJobContentView(const platform::Rect& frame)
    : QVChatBaseContentView(frame), titleLabel_(cardStyle::titleLabel(1)),
      locationLabel_(cardStyle::lineLabel()), arrowImageView_(cardStyle::arrowImageView()) {
    addSubview(titleLabel_);
    addSubview(locationLabel_);
    addSubview(arrowImageView_);
    // Sample texts, shown until the setters replace them.
    titleLabel_->setText("Job title");
    locationLabel_->setText("Somewhere");
}

std::string QVChatJobContentView::title() const {
    return titleLabel_->text();
}

void QVChatJobContentView::setTitle(const std::optional<std::string>& title) {
    titleLabel_->setText(title.value_or(""));
    setNeedsLayout();
}

std::string QVChatJobContentView::location() const {
    return locationLabel_->text();
}

void QVChatJobContentView::setLocation(const std::optional<std::string>& location) {
    locationLabel_->setText(location.value_or(""));
    setNeedsLayout();
}

platform::Size QVChatJobContentView::sizeThatFits(platform::Size size) const {
    // The height is fixed, so the offered height plays no part.
    return {size.width, kHeight};
}

void QVChatJobContentView::layoutSubviews() {
    QVChatBaseContentView::layoutSubviews();
    // Comes before the width is worked out, which depends on the arrow's new frame.
    cardStyle::layoutArrow(*arrowImageView_, bounds());
    // One kTextLeft is the left margin, the other the gap before the arrow.
    const double width = arrowImageView_->frame().origin.x - 2 * cardStyle::kTextLeft;
    titleLabel_->setFrame(
        {cardStyle::kTextLeft, cardStyle::kTitleTop, width, cardStyle::kTitleHeight});
    // Stacked on the title's frame, so the title must be placed first.
    locationLabel_->setFrame({cardStyle::kTextLeft,
                              titleLabel_->frame().maxY() + cardStyle::kLineGap, width,
                              cardStyle::kLineHeight});
}
