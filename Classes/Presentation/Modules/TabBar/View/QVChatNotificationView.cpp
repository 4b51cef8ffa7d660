/*
 * Fills a banner from one message at construction and afterwards only arranges it.
 * layoutSubviews() works from the outside in: the close button takes a strip on the right,
 * contentMargins() reads that strip to size the container, the square photo takes the container's
 * left end, and the two labels share the rest as one vertically centred block. Each step reads
 * frames set before it, so the order matters.
 */
#include "Classes/Presentation/Modules/TabBar/View/QVChatNotificationView.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlState.h"
#include "Platform/UI/FontWeight.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

namespace {

// A label may ask for more than the limit, so each side is cut separately: 300 by 19 against 263
// by 40 gives 263 by 19.
platform::Size fittingSize(const platform::View& view, platform::Size limit) {
    const auto fits = view.sizeThatFits(limit);
    return {std::min(fits.width, limit.width), std::min(fits.height, limit.height)};
}

// Tells whether a label takes part in the spacing, so that the gap appears only between two
// visible lines.
bool showsText(const platform::View& label, platform::Size size) {
    return !label.isHidden() && size.width > 0 && size.height > 0;
}

} // namespace

QVChatNotificationView::QVChatNotificationView(std::shared_ptr<QVChatMessage> chatMessage,
                                               [[maybe_unused]] bool online)
    : message_(std::move(chatMessage)), containerView_(std::make_shared<platform::View>()),
      profilesView_(std::make_shared<QVChatProfilesView>()),
      titleLabelsContainerView_(std::make_shared<platform::View>()),
      titleLabel_(std::make_shared<platform::Label>()),
      subtitleLabel_(std::make_shared<platform::Label>()),
      closeButton_(std::make_shared<platform::Button>(platform::Button::Type::Custom)) {
    setBackgroundColor(platform::Color::whiteColor());
    addSubview(containerView_);
    profilesView_->setMaskColor(platform::Color::whiteColor());
    // A sender without a picture gets an empty avatar rather than no banner.
    const auto& sender = message_ ? message_->sender : nullptr;
    std::vector<std::optional<platform::URL>> photos;
    if (sender && sender->imageURL) photos.push_back(*sender->imageURL);
    profilesView_->setImageURLs(std::move(photos));
    profilesView_->onlineStatusView()->setHidden(true);
    containerView_->addSubview(profilesView_);
    containerView_->addSubview(titleLabelsContainerView_);
    titleLabel_->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    titleLabel_->setTextColor(platform::Color::blackColor());
    titleLabel_->setNumberOfLines(1);
    titleLabel_->setText(sender && sender->name ? *sender->name : "");
    titleLabelsContainerView_->addSubview(titleLabel_);
    subtitleLabel_->setFont(platform::Font::systemFontOfSize(14));
    subtitleLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    subtitleLabel_->setNumberOfLines(1);
    // An attached feed object wins over the text: a message with both shows only the type in
    // capitals, "job" as "JOB", and a missing type leaves the line empty.
    if (message_ && message_->feedObject) {
        subtitleLabel_->setText(platform::uppercaseString(message_->feedObject->type.value_or("")));
    } else {
        subtitleLabel_->setText(message_ && message_->text ? *message_->text : "");
    }
    titleLabelsContainerView_->addSubview(subtitleLabel_);
    closeButton_->setImage(platform::Image::imageNamed("iconCancelNotificationCopy"),
                           platform::ControlState::Normal);
    addSubview(closeButton_);
    layer()->setShadowOpacity(0.15);
    layer()->setShadowColor(platform::Color::blackColor());
    layer()->setShadowOffset({0, 0});
    layer()->setShadowRadius(8);
}

platform::EdgeInsets QVChatNotificationView::contentMargins() const {
    // The right margin is the close button's whole strip, so it is correct only after
    // layoutSubviews() has placed the button for the current width.
    return {8, 12, 8, bounds().size.width - closeButton_->frame().origin.x};
}

void QVChatNotificationView::layoutSubviews() {
    platform::View::layoutSubviews();
    const auto size = bounds().size;
    closeButton_->sizeToFit();
    // The extra 24 points make the button wider than its picture: a picture 16 wide on a banner of
    // 367 by 56 gives a strip of 40 that starts at 327.
    const double closeWidth = closeButton_->frame().size.width + 24;
    closeButton_->setFrame({size.width - closeWidth, 0, closeWidth, size.height});

    const auto margins = contentMargins();
    // In that example the container is 315 by 40 at (12, 8). The floor of zero keeps an unsized or
    // very narrow banner from getting negative sizes.
    containerView_->setFrame({margins.left, margins.top,
                              std::max(0.0, size.width - margins.left - margins.right),
                              std::max(0.0, size.height - margins.top - margins.bottom)});
    const auto container = containerView_->bounds().size;
    profilesView_->setFrame({0, 0, container.height, container.height});

    const double labelsLeft = container.height + 12;
    // A first pass at full height gives the labels their limits; the frame is set again below once
    // their heights are known.
    titleLabelsContainerView_->setFrame(
        {labelsLeft, 0, std::max(0.0, container.width - labelsLeft), container.height});
    const auto labels = titleLabelsContainerView_->bounds().size;
    const auto title = fittingSize(*titleLabel_, labels);
    titleLabel_->setFrame({0, 0, title.width, title.height});
    const auto subtitle = fittingSize(*subtitleLabel_, labels);
    const double gap =
        showsText(*titleLabel_, title) && showsText(*subtitleLabel_, subtitle) ? 1 : 0;
    subtitleLabel_->setFrame({0, title.height + gap, subtitle.width, subtitle.height});
    const double labelsHeight = title.height + gap + subtitle.height;
    // Shrinks the block to its lines and centres it beside the photo: lines of 19 and 17 with the
    // gap make 37, so in a container 40 high the block starts at 1.5.
    titleLabelsContainerView_->setFrame(
        {labelsLeft, (container.height - labelsHeight) / 2, labels.width, labelsHeight});
}
