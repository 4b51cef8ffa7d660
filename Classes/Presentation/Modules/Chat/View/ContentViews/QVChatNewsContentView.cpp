/*
 * Builds and lays out the chat card of a news item, with a headline and a site name on the left
 * and a picture on the right. Setters fill the labels or pass the address to the image view, and
 * layout derives the text width from the picture's frame.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatNewsContentView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewStyle.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace cardStyle = QVChatContentViewStyle;

QVChatNewsContentView::QVChatNewsContentView(const platform::Rect& frame)
    : QVChatBaseContentView(frame), titleLabel_(cardStyle::titleLabel(1)),
      websiteLabel_(cardStyle::lineLabel()), imageView_(cardStyle::imageView()) {
    addSubview(titleLabel_);
    addSubview(websiteLabel_);
    addSubview(imageView_);
    // Sample texts; the setters replace them, and a missing value then leaves the label empty.
    titleLabel_->setText("News title");
    websiteLabel_->setText("quovana.example");
}

std::string QVChatNewsContentView::title() const {
    return titleLabel_->text();
}

void QVChatNewsContentView::setTitle(const std::optional<std::string>& title) {
    titleLabel_->setText(title.value_or(""));
    setNeedsLayout();
}

std::string QVChatNewsContentView::website() const {
    return websiteLabel_->text();
}

void QVChatNewsContentView::setWebsite(const std::optional<std::string>& website) {
    websiteLabel_->setText(website.value_or(""));
    setNeedsLayout();
}

void QVChatNewsContentView::setImageURL(const std::optional<platform::URL>& url) {
    imageURL_ = url;
    // A bundled image chosen for news goes along with the address, also when the address is
    // std::nullopt.
    imageView_->setImageWithURL(url, platform::Image::imageNamed("iconLoadingNewsChat"));
}

platform::Size QVChatNewsContentView::sizeThatFits(platform::Size size) const {
    return {size.width, kHeight};
}

void QVChatNewsContentView::layoutSubviews() {
    QVChatBaseContentView::layoutSubviews();
    const platform::Size card = bounds().size;
    // The picture's side is the card's height: a card of 240 by 48 gets the frame {192, 0, 48,
    // 48}.
    imageView_->setFrame({card.width - card.height, 0, card.height, card.height});
    // For that card the text gets 192 - 2 * kTextLeft, a margin on the left and a gap before the
    // picture.
    const double width = imageView_->frame().origin.x - 2 * cardStyle::kTextLeft;
    titleLabel_->setFrame(
        {cardStyle::kTextLeft, cardStyle::kTitleTop, width, cardStyle::kTitleHeight});
    // Read from the title's frame, which must be set first.
    websiteLabel_->setFrame({cardStyle::kTextLeft,
                             titleLabel_->frame().maxY() + cardStyle::kLineGap, width,
                             cardStyle::kLineHeight});
}
