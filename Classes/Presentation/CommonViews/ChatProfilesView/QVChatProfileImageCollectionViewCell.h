#pragma once

#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Color.h"

#include <memory>

namespace platform {
class ImageView;
class ShapeLayer;
} // namespace platform

// One round photo of an avatar stack: the image view keeps a 2-point margin clear, and a mask of
// the stack's surface colour rounds it. Main thread only.
class QVChatProfileImageCollectionViewCell final : public platform::CollectionViewCell {
public:
    static constexpr double kInset = 2;

    QVChatProfileImageCollectionViewCell();

    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::ShapeLayer>& maskLayer() const { return maskLayer_; }
    const platform::Color& maskColor() const { return maskColor_; }
    void setMaskColor(const platform::Color& color);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::ImageView> imageView_;
    std::shared_ptr<platform::ShapeLayer> maskLayer_;
    platform::Color maskColor_ = platform::Color::whiteColor();
};
