/*
 * Builds and lays out the chat card of a firm, with a logo, two lines of text and an arrow. The
 * setters write straight into the labels, which hold the texts, while the picture's address is
 * stored here and passed on to the image view. Layout works from the outside in: the arrow and the
 * logo are placed first, and the text takes the width left between them.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatFirmContentView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewStyle.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

namespace cardStyle = QVChatContentViewStyle;

QVChatFirmContentView::QVChatFirmContentView(const platform::Rect& frame)
    : QVChatBaseContentView(frame), titleLabel_(cardStyle::titleLabel(1)),
      locationLabel_(cardStyle::lineLabel()), imageView_(cardStyle::imageView()),
      arrowImageView_(cardStyle::arrowImageView()) {
    addSubview(titleLabel_);
    addSubview(locationLabel_);
    addSubview(imageView_);
    addSubview(arrowImageView_);
    // Sample texts stay until the setters run; setting std::nullopt later gives an empty label,
    // not these texts again.
    titleLabel_->setText("Firm title");
    locationLabel_->setText("Somewhere");
}

std::string QVChatFirmContentView::title() const {
    return titleLabel_->text();
}

void QVChatFirmContentView::setTitle(const std::optional<std::string>& title) {
    titleLabel_->setText(title.value_or(""));
    setNeedsLayout();
}

std::string QVChatFirmContentView::location() const {
    return locationLabel_->text();
}

void QVChatFirmContentView::setLocation(const std::optional<std::string>& location) {
    locationLabel_->setText(location.value_or(""));
    setNeedsLayout();
}

void QVChatFirmContentView::setImageURL(const std::optional<platform::URL>& url) {
    // The address is stored even when it is std::nullopt, so imageURL() reports what was set last,
    // not what has loaded.
    imageURL_ = url;
    imageView_->setImageWithURL(url);
}

platform::Size QVChatFirmContentView::sizeThatFits(platform::Size size) const {
    // Takes the offered width and ignores the offered height.
    return {size.width, kHeight};
}

void QVChatFirmContentView::layoutSubviews() {
    QVChatBaseContentView::layoutSubviews();
    const platform::Size card = bounds().size;
    // The arrow must be placed before the text, since the width below is read from its frame.
    cardStyle::layoutArrow(*arrowImageView_, bounds());
    imageView_->setFrame({cardStyle::kTextLeft, (card.height - cardStyle::kIconSize) / 2,
                          cardStyle::kIconSize, cardStyle::kIconSize});
    // Text starts at kIconTextLeft and ends kTextLeft before the arrow: with the arrow at x = 230,
    // the right edge is 230 - kTextLeft.
    const double width =
        arrowImageView_->frame().origin.x - cardStyle::kIconTextLeft - cardStyle::kTextLeft;
    titleLabel_->setFrame(
        {cardStyle::kIconTextLeft, cardStyle::kTitleTop, width, cardStyle::kTitleHeight});
    locationLabel_->setFrame({cardStyle::kIconTextLeft,
                              titleLabel_->frame().maxY() + cardStyle::kLineGap, width,
                              cardStyle::kLineHeight});
}
