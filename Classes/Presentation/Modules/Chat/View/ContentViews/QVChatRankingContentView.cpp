/*
 * Builds and lays out the chat card of a ranking, with a title, a year and a picture at the right
 * edge. The title's height can vary, so layout runs in a fixed order: the picture gives the text
 * width, the title is fitted to that width, and the year goes under the fitted title.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatRankingContentView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewStyle.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace cardStyle = QVChatContentViewStyle;

namespace {
// Fixed, unlike the news card, whose picture is as wide as the card is high.
constexpr double kRankingImageWidth = 64;
}

QVChatRankingContentView::QVChatRankingContentView(const platform::Rect& frame)
    : QVChatBaseContentView(frame), titleLabel_(cardStyle::titleLabel(2)),
      yearLabel_(cardStyle::lineLabel()), imageView_(cardStyle::imageView()) {
    addSubview(titleLabel_);
    addSubview(yearLabel_);
    addSubview(imageView_);
    // Sample texts, replaced through the setters.
    titleLabel_->setText("Ranking title");
    yearLabel_->setText("1995");
}

std::string QVChatRankingContentView::title() const {
    return titleLabel_->text();
}

void QVChatRankingContentView::setTitle(const std::optional<std::string>& title) {
    titleLabel_->setText(title.value_or(""));
    // The title's fitted frame depends on its text, and the year's position on that frame.
    setNeedsLayout();
}

std::string QVChatRankingContentView::year() const {
    return yearLabel_->text();
}

void QVChatRankingContentView::setYear(const std::optional<std::string>& year) {
    yearLabel_->setText(year.value_or(""));
    setNeedsLayout();
}

void QVChatRankingContentView::setImageURL(const std::optional<platform::URL>& url) {
    imageURL_ = url;
    // Passes a bundled ranking image along with the address.
    imageView_->setImageWithURL(url, platform::Image::imageNamed("iconLoadingRankingChat"));
}

platform::Size QVChatRankingContentView::sizeThatFits(platform::Size size) const {
    return {size.width, kHeight};
}

void QVChatRankingContentView::layoutSubviews() {
    QVChatBaseContentView::layoutSubviews();
    const platform::Size card = bounds().size;
    // On a card of 260 by 80 the picture's frame is {196, 0, 64, 80}, which leaves 196 - 2 *
    // kTextLeft for the text.
    imageView_->setFrame({card.width - kRankingImageWidth, 0, kRankingImageWidth, card.height});
    const double width = imageView_->frame().origin.x - 2 * cardStyle::kTextLeft;
    cardStyle::layoutFittedTitle(*titleLabel_, width);
    // Must follow the fitting above, because maxY() is the bottom of the title as just placed.
    yearLabel_->setFrame({cardStyle::kTextLeft, titleLabel_->frame().maxY() + cardStyle::kLineGap,
                          width, cardStyle::kLineHeight});
}
