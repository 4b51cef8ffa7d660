/*
 * Lays out round photos in a row whose measures all follow from the height: a photo is as high as
 * the view less its vertical insets, and as wide as it is high. New URLs discard the old photo
 * views and start one load each; the setters then force a layout pass at once.
 */
#include "Classes/Presentation/CommonViews/FeedImageView/QVPhotosListView.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Layer.h"

void QVPhotosListView::setPhotoURLs(std::vector<platform::URL> urls) {
    photoURLs_ = std::move(urls);
    for (const auto& photo : photoViews_)
        photo->removeFromSuperview();
    photoViews_.clear();
    for (const auto& url : photoURLs_) {
        auto photo = QVFeedImageView::create();
        // Without clipping the corner radius set in layoutSubviews would not cut the picture to a
        // circle.
        photo->setClipsToBounds(true);
        photo->setBackgroundColor(platform::Color::fromFractions(1, 0.5, 0));
        photo->setImageWithURL(url);
        addSubview(photo);
        photoViews_.push_back(photo);
    }
    setNeedsLayout();
    layoutIfNeeded();
}

void QVPhotosListView::setContentInsets(const platform::EdgeInsets& insets) {
    contentInsets_ = insets;
    setNeedsLayout();
    layoutIfNeeded();
}

void QVPhotosListView::setInteritemSpacing(double spacing) {
    interitemSpacing_ = spacing;
    setNeedsLayout();
    layoutIfNeeded();
}

platform::Size QVPhotosListView::sizeThatFits(platform::Size size) const {
    const double horizontal = contentInsets_.left + contentInsets_.right;
    // With no photos the formula below would count minus one gaps and subtract a spacing.
    if (photoViews_.empty()) return {horizontal, size.height};
    const double side = size.height - contentInsets_.top - contentInsets_.bottom;
    const double n = static_cast<double>(photoViews_.size());
    // For three photos, height 60, insets of 10 on each side and spacing 5, the side is 40 and the
    // width 20 + 3 * 40 + 2 * 5 = 150.
    return {horizontal + n * side + (n - 1) * interitemSpacing_, size.height};
}

void QVPhotosListView::layoutSubviews() {
    platform::View::layoutSubviews();
    std::shared_ptr<QVFeedImageView> previous;
    for (const auto& photo : photoViews_) {
        Frame::setTop(*photo, contentInsets_.top);
        Frame::setBottomForFixedTop(*photo, Frame::height(*this) - contentInsets_.bottom);
        // Top and bottom come first, since the width copies the height and the radius is half the
        // width.
        Frame::setWidth(*photo, Frame::height(*photo));
        photo->layer()->setCornerRadius(Frame::width(*photo) / 2);
        Frame::setLeft(*photo, previous ? Frame::right(*previous) + interitemSpacing_
                                        : contentInsets_.left);
        previous = photo;
    }
}
