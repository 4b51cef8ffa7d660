/*
 * Draws a small coloured dot centred in a round backing. The state picks the dot's colour and
 * layout sets its place, which QVChatProfilesView reads back to align the mark with its own
 * corner.
 */
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/UI/Layer.h"

QVChatOnlineStatusView::QVChatOnlineStatusView()
    : platform::View({0, 0, kSide, kSide}), dotView_(std::make_shared<platform::View>()) {
    setBackgroundColor(platform::Color::whiteColor());
    addSubview(dotView_);
}

// Being offline changes the dot to grey and does not hide the mark.
void QVChatOnlineStatusView::setOnline(bool online) {
    online_ = online;
    dotView_->setBackgroundColor(online ? ApplicationColors::qv_darkSkyBlueColor()
                                        : ApplicationColors::qv_offlineStatusGrayColor());
}

void QVChatOnlineStatusView::layoutSubviews() {
    platform::View::layoutSubviews();
    const auto size = bounds().size;
    layer()->setCornerRadius(size.width / 2);
    // At the initial side of 16 the dot starts at (16 - 8) / 2 = 4 and ends at 12, leaving a ring
    // 4 wide.
    dotView_->setFrame(
        {(size.width - kDotSide) / 2, (size.height - kDotSide) / 2, kDotSide, kDotSide});
    dotView_->layer()->setCornerRadius(kDotSide / 2);
}
