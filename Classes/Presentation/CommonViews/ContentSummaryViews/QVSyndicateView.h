#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class QVFeedImageView;
class QVPlateView;

// The syndicate card: the cover under a translucent blue overlay, a handshake icon, the status
// plate and the title at the bottom. Owners fill it. Create with create().
class QVSyndicateView final : public platform::View {
public:
    static constexpr double kSideMargin = 16;
    static constexpr double kBottomMargin = 24;
    static constexpr double kPlateGap = 12;
    static constexpr double kIconSide = 40;
    static constexpr double kFadeDuration = 0.3;

    static std::shared_ptr<QVSyndicateView> create(const platform::Rect& frame = {});

    const std::shared_ptr<QVFeedImageView>& mainImageView() const { return mainImageView_; }
    const std::shared_ptr<platform::ImageView>& handsShakeImageView() const {
        return handsShakeImageView_;
    }
    const std::shared_ptr<QVPlateView>& plateView() const { return plateView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::View>& overlayView() const { return overlayView_; }
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }

    // The overlay, the handshake icon, the plate and the title, at once; the picture and its
    // loading icon stay.
    void hideAllSubViewsButMainImageView();
    // The same back to opaque, over 0.3 seconds (ease in and out) when animated.
    void showAllSubViewsButMainImageViewAnimated(bool animated);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    void setElementsAlpha(double alpha);

    std::shared_ptr<QVFeedImageView> mainImageView_;
    std::shared_ptr<platform::ImageView> handsShakeImageView_;
    std::shared_ptr<QVPlateView> plateView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::View> overlayView_;
    std::shared_ptr<platform::View> containerView_;
};
