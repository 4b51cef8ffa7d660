#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/View.h"

#include <memory>
#include <optional>

namespace platform {
class ImageView;
class PanGestureRecognizer;
class ScrollView;
} // namespace platform

class KVBImagePickerCropViewDelegate;

// One image in a zooming scroll view: every layout pass zooms it so that its shorter side spans
// the view (up to ten times that on a pinch) and centres it; a double tap brings it back there.
// It tells its delegate which part of the image shows after every scroll and zoom, and answers it
// as a rectangle relative to the image's size, held to the image. Main thread only.
class KVBImagePickerCropView : public platform::View {
public:
    static constexpr double kMaximumZoomFactor = 10;

    KVBImagePickerCropView();
    explicit KVBImagePickerCropView(const platform::Rect& frame);
    ~KVBImagePickerCropView() override;

    std::shared_ptr<KVBImagePickerCropViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<KVBImagePickerCropViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<platform::ImageView>& contentView() const { return contentView_; }
    std::shared_ptr<platform::PanGestureRecognizer> scrollPanGestureRecognizer() const;

    const std::optional<platform::Image>& image() const { return image_; }
    void setImage(std::optional<platform::Image> image);
    platform::Size contentSize() const { return contentSize_; }
    void setContentSize(platform::Size size);
    // The part of the image that shows, in unzoomed image points.
    platform::Rect visibleRect() const;
    // The visible part as fractions of the image's size, within the image; nothing without an
    // image.
    std::optional<platform::Rect> cropRect() const;
    // False while the scroll view decelerates after a drag.
    bool scrollDecelerated() const { return scrollDecelerated_; }

    void layoutSubviews() override;

private:
    class ScrollDelegate;

    void resetContentOffset();
    void centerScrollViewContent();
    void scrollViewVisibleRectChanged();
    void doubleTapAction();

    std::weak_ptr<KVBImagePickerCropViewDelegate> delegate_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::ImageView> contentView_;
    std::shared_ptr<ScrollDelegate> scrollDelegate_;
    std::optional<platform::Image> image_;
    platform::Size contentSize_;
    bool scrollDecelerated_ = true;
};
