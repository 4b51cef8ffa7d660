/*
 * Declares a view that holds two pictures and the shape layers that round and frame them. The
 * members are filled by create() and are null after plain construction, while layoutSubviews()
 * dereferences them, so a view has to come from create() before it is laid out.
 */
#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class ShapeLayer;
}

class QVFeedImageView;

// A member's round avatar with the firm's logo as a small white-framed badge at the bottom-right
// corner. Owners load the pictures. Create with create().
class QVProfileView final : public platform::View {
public:
    static constexpr double kAvatarMargin = 4;
    static constexpr double kLogoSide = 24;
    // Serves both as the thickness of the badge's frame and as the corner radius of its inner
    // edge.
    static constexpr double kFrameWidth = 2;

    static std::shared_ptr<QVProfileView> create(const platform::Rect& frame = {});

    const std::shared_ptr<QVFeedImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<platform::ShapeLayer>& avatarMaskLayer() const {
        return avatarMaskLayer_;
    }
    const std::shared_ptr<QVFeedImageView>& firmLogoImageView() const { return firmLogoImageView_; }
    const std::shared_ptr<platform::ShapeLayer>& firmBorderLayer() const {
        return firmBorderLayer_;
    }
    const std::shared_ptr<platform::ShapeLayer>& firmStrokeLayer() const {
        return firmStrokeLayer_;
    }

    void layoutSubviews() override;

private:
    std::shared_ptr<QVFeedImageView> avatarImageView_;
    // The layers here are held by this view as well as by the layer tree they are added to.
    std::shared_ptr<platform::ShapeLayer> avatarMaskLayer_;
    std::shared_ptr<QVFeedImageView> firmLogoImageView_;
    std::shared_ptr<platform::ShapeLayer> firmBorderLayer_;
    std::shared_ptr<platform::ShapeLayer> firmStrokeLayer_;
};
