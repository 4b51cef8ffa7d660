#pragma once

#include "Platform/UI/ImageView.h"

#include <memory>

namespace platform {
class ShapeLayer;
}

// The round profile photo under a dark overlay with the edit icon and a dashed ring; the host
// sets the ring's path. Create with create().
class QVEditAccountImageView final : public platform::ImageView {
public:
    static constexpr double kRingInset = 4;

    static std::shared_ptr<QVEditAccountImageView> create();

    const std::shared_ptr<platform::View>& overlayView() const { return overlayView_; }
    const std::shared_ptr<platform::ImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<platform::ShapeLayer>& borderLayer() const { return borderLayer_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> overlayView_;
    std::shared_ptr<platform::ImageView> iconImageView_;
    std::shared_ptr<platform::ShapeLayer> borderLayer_;
};
