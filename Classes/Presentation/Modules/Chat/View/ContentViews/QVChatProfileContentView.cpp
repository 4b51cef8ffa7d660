/*
 * Builds and lays out the chat card of a member, with a round photo, a name, a headline and an
 * arrow. The setters write into the labels and ask for a new layout, which matters here because
 * layout reads the headline's text to choose between two arrangements. In both of them the arrow
 * and the photo are placed first and fix the width of the text.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatProfileContentView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewStyle.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

namespace cardStyle = QVChatContentViewStyle;

QVChatProfileContentView::QVChatProfileContentView(const platform::Rect& frame)
    : QVChatBaseContentView(frame), nameLabel_(cardStyle::titleLabel(1)),
      professionalHeadlineLabel_(cardStyle::lineLabel()), imageView_(cardStyle::imageView()),
      arrowImageView_(cardStyle::arrowImageView()) {
    addSubview(nameLabel_);
    addSubview(professionalHeadlineLabel_);
    addSubview(imageView_);
    addSubview(arrowImageView_);
    // Sample texts, so a new card lays out with two lines until the headline is cleared.
    nameLabel_->setText("Alex Member");
    professionalHeadlineLabel_->setText("Professional anonymous");
}

std::string QVChatProfileContentView::name() const {
    return nameLabel_->text();
}

void QVChatProfileContentView::setName(const std::optional<std::string>& name) {
    nameLabel_->setText(name.value_or(""));
    setNeedsLayout();
}

std::string QVChatProfileContentView::professionalHeadline() const {
    return professionalHeadlineLabel_->text();
}

void QVChatProfileContentView::setProfessionalHeadline(const std::optional<std::string>& headline) {
    // A missing headline becomes an empty string, the value layoutSubviews tests for.
    professionalHeadlineLabel_->setText(headline.value_or(""));
    // Needed for more than the new text: the name moves when the headline appears or disappears.
    setNeedsLayout();
}

void QVChatProfileContentView::setImageURL(const std::optional<platform::URL>& url) {
    imageURL_ = url;
    // Sends a profile image from the bundle together with the address.
    imageView_->setImageWithURL(url, platform::Image::imageNamed("iconLoadingProfileChat"));
}

platform::Size QVChatProfileContentView::sizeThatFits(platform::Size size) const {
    return {size.width, kHeight};
}

void QVChatProfileContentView::layoutSubviews() {
    QVChatBaseContentView::layoutSubviews();
    const platform::Size card = bounds().size;
    cardStyle::layoutArrow(*arrowImageView_, bounds());
    imageView_->setFrame({cardStyle::kTextLeft, (card.height - cardStyle::kIconSize) / 2,
                          cardStyle::kIconSize, cardStyle::kIconSize});
    // Half the side as corner radius turns the square into a circle, so it must follow kIconSize.
    imageView_->layer()->setCornerRadius(cardStyle::kIconSize / 2);
    const double width =
        arrowImageView_->frame().origin.x - cardStyle::kIconTextLeft - cardStyle::kTextLeft;
    // With no headline the name label covers the card's full height, 48 on a card of kHeight. The
    // headline label keeps its old frame, which shows nothing since its text is empty.
    if (professionalHeadlineLabel_->text().empty()) {
        nameLabel_->setFrame({cardStyle::kIconTextLeft, 0, width, card.height});
        return;
    }
    nameLabel_->setFrame(
        {cardStyle::kIconTextLeft, cardStyle::kTitleTop, width, cardStyle::kTitleHeight});
    professionalHeadlineLabel_->setFrame({cardStyle::kIconTextLeft,
                                          nameLabel_->frame().maxY() + cardStyle::kLineGap, width,
                                          cardStyle::kLineHeight});
}
