#pragma once

#include "Platform/UI/ImageView.h"

#include <memory>
#include <optional>

class QVFadeImageViewDelegate;

// An image view that cross-fades a picture into an empty view and tells its delegate of every
// change.
class QVFadeImageView final : public platform::ImageView {
public:
    static constexpr double kFadeDuration = 0.3;

    std::weak_ptr<QVFadeImageViewDelegate> delegate;

    // Animated exactly when the view holds no image yet.
    void setImage(std::optional<platform::Image> image) override;
    void setImageAnimated(std::optional<platform::Image> image, bool animated);
};
