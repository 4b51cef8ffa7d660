#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class QVFeedImageView;
class QVPlateView;

// The event card: the cover under an overlay picture, an orange "Featured" plate, the title and a
// line of date and place. Owners fill it. Create with create().
class QVEventView final : public platform::View {
public:
    static constexpr double kSideMargin = 32;
    static constexpr platform::Size kPlateSize{76, 24};
    static constexpr double kTitleGap = 13;
    static constexpr double kFadeDuration = 0.3;

    static std::shared_ptr<QVEventView> create(const platform::Rect& frame = {});

    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<QVFeedImageView>& mainImageView() const { return mainImageView_; }
    const std::shared_ptr<platform::ImageView>& overlayImageView() const {
        return overlayImageView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& datePlaceLabel() const { return datePlaceLabel_; }
    const std::shared_ptr<QVPlateView>& plateView() const { return plateView_; }
    // The cover's bottom edge and a little room below it.
    double viewHeight() const;
    // The plate's y.
    double topInset = 41;
    // Room below the date and place.
    double bottomInset = 48;

    // The content over the cover goes while the card loads and comes back when it has arrived.
    void hideAllSubViewsButMainImageView();
    void showAllSubViewsButMainImageViewAnimated(bool animated);

    // At least the content's height as of the latest layout.
    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<QVFeedImageView> mainImageView_;
    std::shared_ptr<platform::ImageView> overlayImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> datePlaceLabel_;
    std::shared_ptr<QVPlateView> plateView_;
};
