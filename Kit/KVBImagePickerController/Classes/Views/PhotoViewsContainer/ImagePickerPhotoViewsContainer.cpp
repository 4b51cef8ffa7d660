/*
 * Places its views next to each other in a scroll view, one full width each, and moves between
 * them with its own pan recognizer. The pan turns the finger's movement into a content offset, and
 * on release it picks a page and animates to it. The selected index follows from the offset, so
 * updateSelectedIndex() is the one place that reports a change, and it stays silent when the page
 * is the same.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViewsContainer/ImagePickerPhotoViewsContainer.h"

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViewsContainer/ImagePickerPhotoViewsContainerDelegate.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"

#include <cmath>

using platform::GestureRecognizerState;

ImagePickerPhotoViewsContainer::ImagePickerPhotoViewsContainer()
    : scrollView_(std::make_shared<platform::ScrollView>()),
      pan_(std::make_shared<platform::PanGestureRecognizer>()) {
    // The scroll view's own dragging is off so that it does not compete with the pan added below
    // for the same offset.
    scrollView_->setScrollEnabled(false);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    addSubview(scrollView_);
    pan_->addTarget(scrollView_, "panGestureAction",
                    [this](const auto& sender) { panGestureAction(*sender); });
    scrollView_->addGestureRecognizer(pan_);
}

void ImagePickerPhotoViewsContainer::setViews(std::vector<std::shared_ptr<platform::View>> views) {
    for (const auto& view : views_)
        view->removeFromSuperview();
    views_ = std::move(views);
    for (const auto& view : views_)
        scrollView_->addSubview(view);
    // The new views get their frames, and the content its width, in layoutSubviews(). The selected
    // index and the offset stay as they were.
    setNeedsLayout();
}

void ImagePickerPhotoViewsContainer::setSelectedIndex(uint64_t index) {
    // Stored here directly, so a later updateSelectedIndex() on that page finds no change and
    // tells nobody. The index is not checked against the number of views.
    selectedIndex_ = index;
    scrollView_->setContentOffset({static_cast<double>(index) * scrollView_->frame().width(),
                                   scrollView_->contentOffset().y});
}

void ImagePickerPhotoViewsContainer::updateSelectedIndex() {
    const double width = scrollView_->frame().width();
    // Before the first layout the width is 0 and no page can be worked out from it.
    if (width <= 0) return;
    // The page under the left edge: at width 320 an offset of 640 gives 2, and 500 gives 1.
    // Negative offsets are raised to 0 first, since converting a negative page number to an
    // unsigned type is undefined.
    const auto index =
        static_cast<uint64_t>(std::max(0.0, std::trunc(scrollView_->contentOffset().x / width)));
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    if (auto delegate = this->delegate())
        delegate->imagePickerPhotoViewsContainerPhotoViewDidSelectAtIndex(*this, index);
}

void ImagePickerPhotoViewsContainer::panGestureAction(const platform::GestureRecognizer&) {
    const platform::Point translation = pan_->translationInView(sharedView());
    const GestureRecognizerState state = pan_->state();
    // The translation counts from the start of the pan, so each step is measured from this saved
    // offset. From 320, translations of -30 and then -50 give 350 and 370; adding them to the
    // current offset would count the first 30 twice.
    if (state == GestureRecognizerState::Began)
        initialScrollViewContentOffset_ = scrollView_->contentOffset();
    const double width = scrollView_->frame().width();
    const double proposed = initialScrollViewContentOffset_.x - translation.x;
    const double maximum = scrollView_->contentSize().width - width;
    const double y = scrollView_->contentOffset().y;
    // Three pages of 320 make the content 960 wide and the maximum 640. Offsets at or past an end
    // are held there, without animation, so the page chosen further down lies within the existing
    // pages. With a single page the maximum is 0 and nothing moves.
    if (proposed <= 0) {
        scrollView_->setContentOffset({0, y});
    } else if (proposed >= maximum) {
        scrollView_->setContentOffset({maximum, y});
    } else if (state == GestureRecognizerState::Ended) {
        const double velocity = pan_->velocityInView(sharedView()).x;
        // Adding half a width before cutting off the fraction rounds to the nearest page: at width
        // 320, 400 gives 560 / 320 = 1.75, so page 1, and 500 gives 660 / 320 = 2.06, so page 2.
        double target = std::trunc((proposed + width / 2) / width);
        if (std::abs(velocity) > kFlickVelocity) {
            const double direction = velocity > 0 ? -1 : 1;
            target = std::trunc((proposed + direction * width) / width);
        }
        // The completion runs after the animation, when the container may already be gone, so it
        // holds a weak pointer.
        std::weak_ptr<ImagePickerPhotoViewsContainer> weak =
            std::static_pointer_cast<ImagePickerPhotoViewsContainer>(sharedView());
        View::animate(
            kSettleDuration, 0, platform::AnimationOptions::CurveEaseIn,
            [this, width, target, y] {
                scrollView_->setContentOffset({width * target, y});
            },
            [weak](bool) {
                if (auto self = weak.lock()) self->updateSelectedIndex();
            });
    } else {
        scrollView_->setContentOffset({proposed, y});
    }
    // Covers a release at either end too, where no animation runs. If the page is reported here,
    // the completion's own call finds the same index and does not report it again.
    if (state == GestureRecognizerState::Ended) updateSelectedIndex();
}

void ImagePickerPhotoViewsContainer::layoutSubviews() {
    scrollView_->setFrame(bounds());
    const platform::Size page = scrollView_->frame().size;
    scrollView_->setContentSize({static_cast<double>(views_.size()) * page.width, page.height});
    for (size_t i = 0; i < views_.size(); ++i)
        views_[i]->setFrame({static_cast<double>(i) * page.width, 0, page.width, page.height});
}
