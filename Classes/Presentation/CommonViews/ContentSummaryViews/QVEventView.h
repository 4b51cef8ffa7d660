#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class Label;
}

class QVFeedImageView;
class QVPlateView;

// The event card: the event's picture under a dark overlay, a "Featured" plate, and the title
// and the date and place line in white at its foot. Owners fill it. Create with create().
class QVEventView final : public platform::View {
public:
    static constexpr double kMargin = 16;
    static constexpr double kLineGap = 8;
    static constexpr double kFadeDuration = 0.3;

    static std::shared_ptr<QVEventView> create(const platform::Rect& frame = {});

    const std::shared_ptr<QVFeedImageView>& mainImageView() const { return mainImageView_; }
    const std::shared_ptr<platform::View>& overlayView() const { return overlayView_; }
    const std::shared_ptr<QVPlateView>& plateView() const { return plateView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& datePlaceLabel() const { return datePlaceLabel_; }

    // The overlay, the plate and the two labels, at once; the picture stays.
    void hideAllSubViewsButMainImageView();
    // The same back to opaque, over 0.3 seconds when animated.
    void showAllSubViewsButMainImageViewAnimated(bool animated);

    void layoutSubviews() override;

private:
    void setOverlayAlpha(double alpha);

    std::shared_ptr<QVFeedImageView> mainImageView_;
    std::shared_ptr<platform::View> overlayView_;
    std::shared_ptr<QVPlateView> plateView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> datePlaceLabel_;
};
