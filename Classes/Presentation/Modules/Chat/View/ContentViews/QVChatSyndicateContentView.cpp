/*
 * Builds and lays out the chat card of a syndicate, with a title, a coloured status plate and a
 * fixed emblem. The status text drives the plate's colour, so both change together in setStatus.
 * Layout goes from the emblem to the title to the plate, each step reading the frame set by the
 * one before.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatSyndicateContentView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewStyle.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

namespace cardStyle = QVChatContentViewStyle;

namespace {
constexpr double kEmblemSize = 40;
// Space between the title's bottom and the plate, used in place of the style's kLineGap.
constexpr double kPlateGap = 4;
} // namespace

QVChatSyndicateContentView::QVChatSyndicateContentView(const platform::Rect& frame)
    : QVChatBaseContentView(frame), titleLabel_(cardStyle::titleLabel(2)),
      statusView_(std::make_shared<QVPlateView>()),
      imageView_(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("iconBannerSyndicate"))) {
    imageView_->setClipsToBounds(true);
    addSubview(titleLabel_);
    addSubview(statusView_);
    addSubview(imageView_);
    titleLabel_->setText("Sydicate title");
    // Goes through setStatus so that the plate gets its colour as well as its text.
    setStatus("Live");
}

std::string QVChatSyndicateContentView::title() const {
    return titleLabel_->text();
}

void QVChatSyndicateContentView::setTitle(const std::optional<std::string>& title) {
    titleLabel_->setText(title.value_or(""));
    setNeedsLayout();
}

std::string QVChatSyndicateContentView::status() const {
    return statusView_->title();
}

void QVChatSyndicateContentView::setStatus(const std::optional<std::string>& status) {
    statusView_->setTitle(status.value_or(""));
    // A match on the start of the text, ignoring case: "Live" and "LIVE now" are green, while "Not
    // live", an empty text and std::nullopt get the closed colour.
    const bool live = status && platform::lowercaseString(*status).starts_with("live");
    statusView_->setColor(live ? ApplicationColors::qv_appleGreenColor()
                               : ApplicationColors::qv_closedSyndicateColor());
    setNeedsLayout();
}

platform::Size QVChatSyndicateContentView::sizeThatFits(platform::Size size) const {
    return {size.width, kHeight};
}

void QVChatSyndicateContentView::layoutSubviews() {
    QVChatBaseContentView::layoutSubviews();
    const platform::Size card = bounds().size;
    imageView_->setBounds({0, 0, kEmblemSize, kEmblemSize});
    // On a card of 260 by 80 the centre is {240 - kTextLeft, 40}, so the emblem ends kTextLeft
    // before the right edge and spans 20 to 60 vertically.
    imageView_->setCenter({card.width - kEmblemSize / 2 - cardStyle::kTextLeft, card.height / 2});
    // Reads the emblem's frame, so its bounds and centre must be set by now.
    cardStyle::layoutFittedTitle(*titleLabel_,
                                 imageView_->frame().origin.x - 2 * cardStyle::kTextLeft);
    // The plate's size depends on its text, so it is fitted first and its size is then kept in the
    // final frame.
    statusView_->sizeToFit();
    const platform::Size plate = statusView_->bounds().size;
    statusView_->setFrame(
        {cardStyle::kTextLeft, titleLabel_->frame().maxY() + kPlateGap, plate.width, plate.height});
}
