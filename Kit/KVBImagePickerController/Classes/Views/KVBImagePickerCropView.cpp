/*
 * Keeps an image view inside a scroll view and turns scroll and zoom events into the part of the
 * image that shows. A new image or content size puts the content back at zoom 1 and asks for
 * layout; the layout pass then derives the zoom limits, zooms to the lower one and centres the
 * offset. The scroll view reports back through the nested delegate, which recentres the content
 * after a zoom and passes the visible rectangle on.
 */
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropView.h"

#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropViewDelegate.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <algorithm>

using platform::Rect;
using platform::Size;

// The scroll view's delegate, owned by the crop view, which therefore outlives it.
class KVBImagePickerCropView::ScrollDelegate : public platform::ScrollViewDelegate {
public:
    explicit ScrollDelegate(KVBImagePickerCropView& cropView) : cropView_(cropView) {}

    std::shared_ptr<platform::View> viewForZoomingInScrollView(platform::ScrollView&) override {
        return cropView_.contentView_;
    }
    void scrollViewDidScroll(platform::ScrollView&) override {
        cropView_.scrollViewVisibleRectChanged();
    }
    void scrollViewDidZoom(platform::ScrollView&) override {
        // Centre first: the visible rectangle is converted through the content's position, so
        // reporting earlier would use the old one.
        cropView_.centerScrollViewContent();
        cropView_.scrollViewVisibleRectChanged();
    }
    // Only deceleration changes the flag, so it stays true while a finger drags.
    void scrollViewWillBeginDecelerating(platform::ScrollView&) override {
        cropView_.scrollDecelerated_ = false;
    }
    void scrollViewDidEndDecelerating(platform::ScrollView&) override {
        cropView_.scrollDecelerated_ = true;
    }

private:
    KVBImagePickerCropView& cropView_;
};

KVBImagePickerCropView::KVBImagePickerCropView() : KVBImagePickerCropView(Rect::zero()) {}

KVBImagePickerCropView::KVBImagePickerCropView(const Rect& frame)
    : View(frame), scrollView_(std::make_shared<platform::ScrollView>()),
      contentView_(std::make_shared<platform::ImageView>()),
      scrollDelegate_(std::make_shared<ScrollDelegate>(*this)) {
    // The content can be pulled past its edges even when it fits, so visibleRect may reach outside
    // the image; cropRect cuts that off.
    scrollView_->setAlwaysBounceHorizontal(true);
    scrollView_->setAlwaysBounceVertical(true);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setDelegate(scrollDelegate_);
    addSubview(scrollView_);
    contentView_->setBackgroundColor(platform::Color::clearColor());
    scrollView_->addSubview(contentView_);
    auto doubleTap = std::make_shared<platform::TapGestureRecognizer>();
    doubleTap->setNumberOfTapsRequired(2);
    doubleTap->addTarget(scrollDelegate_, "doubleTapAction",
                         [this](const auto&) { doubleTapAction(); });
    scrollView_->addGestureRecognizer(doubleTap);
}

KVBImagePickerCropView::~KVBImagePickerCropView() {
    // scrollView() hands out shared pointers, so the scroll view may outlive this view, while the
    // delegate holds a plain reference to it.
    scrollView_->setDelegate({});
}

std::shared_ptr<platform::PanGestureRecognizer>
KVBImagePickerCropView::scrollPanGestureRecognizer() const {
    return scrollView_->panGestureRecognizer();
}

// Without an image the content size is zero, and layoutSubviews then stops before it divides by
// it.
void KVBImagePickerCropView::setImage(std::optional<platform::Image> image) {
    image_ = std::move(image);
    contentView_->setImage(image_);
    setContentSize(image_ ? image_->size() : Size::zero());
    setNeedsLayout();
}

void KVBImagePickerCropView::setContentSize(Size size) {
    contentSize_ = size;
    // Zoom 1 first, so the scroll view's zoom and the content's transform agree again.
    scrollView_->setMinimumZoomScale(1);
    scrollView_->setMaximumZoomScale(1);
    scrollView_->setZoomScale(1);
    contentView_->setTransform(platform::AffineTransform::identity());
    // Set after the transform is back to identity, so that the frame's size is also the unzoomed
    // bounds that visibleRect measures in.
    contentView_->setFrame({platform::Point::zero(), size});
    setNeedsLayout();
}

// Each pass over a non-empty area with content resets zoom and offset, so a pinch lasts only until
// the next layout. An empty area leaves everything as it was.
void KVBImagePickerCropView::layoutSubviews() {
    const Rect area = bounds();
    if (area.isEmpty()) return;
    scrollView_->setFrame(area);
    scrollView_->setContentSize(contentSize_);
    if (contentSize_ == Size::zero()) return;
    const Rect frame = scrollView_->frame();
    // A 400 by 200 image in a 100 by 100 view gets zoom 100 / 200 = 0.5 and shows as 200 by 100; a
    // pinch may then go up to 5.
    const double zoom = contentSize_.height >= contentSize_.width
                            ? frame.height() / contentSize_.width
                            : frame.width() / contentSize_.height;
    scrollView_->setMinimumZoomScale(zoom);
    scrollView_->setMaximumZoomScale(kMaximumZoomFactor * zoom);
    scrollView_->setZoomScale(zoom);
    resetContentOffset();
}

// Uses the zoomed size, so it must follow the zoom: 200 by 100 content in a 100 by 100 view gets
// offset (50, 0). Content smaller than the view gets 0.
void KVBImagePickerCropView::resetContentOffset() {
    const Size content = contentView_->frame().size;
    const Size visible = scrollView_->frame().size;
    scrollView_->setContentOffset({std::max(0.0, (content.width - visible.width) / 2),
                                   std::max(0.0, (content.height - visible.height) / 2)});
}

void KVBImagePickerCropView::centerScrollViewContent() {
    // Moved by its centre: the zoomed content keeps its bounds and its scale.
    const Size content = contentView_->frame().size;
    const Size visible = scrollView_->frame().size;
    // Content 60 wide in a view 100 wide gets centre 20 + 30 = 50; content 200 wide gets 0 + 100,
    // which keeps its left edge at 0 so all of it can be scrolled to.
    contentView_->setCenter(
        {std::max(0.0, (visible.width - content.width) / 2) + content.width / 2,
         std::max(0.0, (visible.height - content.height) / 2) + content.height / 2});
}

// The scroll view's bounds start at its content offset, and the conversion undoes the zoom: offset
// (50, 0) at zoom 0.5 in a 100 by 100 view gives (100, 0) with size 200 by 200.
Rect KVBImagePickerCropView::visibleRect() const {
    return scrollView_->convertRectToView(scrollView_->bounds(), contentView_);
}

void KVBImagePickerCropView::scrollViewVisibleRectChanged() {
    if (auto delegate = this->delegate())
        delegate->cropViewDidChangeVisibleRect(*this, visibleRect());
}

std::optional<Rect> KVBImagePickerCropView::cropRect() const {
    if (!image_) return std::nullopt;
    const Size size = image_->size();
    // Written as a negated comparison so that NaN is turned away too.
    if (!(size.width > 0) || !(size.height > 0)) return std::nullopt;
    const Rect visible = visibleRect();
    const Rect relative{visible.minX() / size.width, visible.minY() / size.height,
                        visible.width() / size.width, visible.height() / size.height};
    // Pulled past the left edge, a relative span from -0.1 to 0.4 becomes 0 to 0.4.
    const Rect held = relative.intersection({0, 0, 1, 1});
    if (held.isNull() || held.isEmpty()) return std::nullopt;
    return held;
}

// Changes no zoom itself: the layout pass it asks for does the reset.
void KVBImagePickerCropView::doubleTapAction() {
    setNeedsLayout();
}
