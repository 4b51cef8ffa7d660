#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextAlignment.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kOnlineMarkSide = 10;

} // namespace

QVChatProfilesView::QVChatProfilesView() : onlineStatusView_(std::make_shared<platform::View>()) {
    onlineStatusView_->setBackgroundColor(maskColor_);
    onlineStatusView_->layer()->setCornerRadius(kOnlineMarkSide / 2);
    addSubview(onlineStatusView_);
}

void QVChatProfilesView::setImageURLs(std::vector<platform::URL> imageURLs) {
    imageURLs_ = std::move(imageURLs);
    images_.clear();
    rebuildPhotoCells(imageURLs_.size(), [this](QVFeedImageView& photo, size_t index) {
        photo.setImageWithURL(imageURLs_[index], std::nullopt);
    });
}

void QVChatProfilesView::setImages(std::vector<platform::Image> images) {
    images_ = std::move(images);
    imageURLs_.clear();
    rebuildPhotoCells(images_.size(), [this](QVFeedImageView& photo, size_t index) {
        photo.setImage(images_[index]);
    });
}

void QVChatProfilesView::rebuildPhotoCells(
    size_t count, const std::function<void(QVFeedImageView&, size_t)>& fill) {
    for (const auto& photo : photoViews_)
        photo->removeFromSuperview();
    photoViews_.clear();
    if (remainingCountLabel_) remainingCountLabel_->removeFromSuperview();
    remainingCountLabel_.reset();
    const bool counts = count > kMaximumPhotoCells;
    const size_t photos = counts ? kMaximumPhotoCells - 1 : count;
    for (size_t index = 0; index < photos; ++index) {
        auto photo = QVFeedImageView::create();
        photo->setClipsToBounds(true);
        photo->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
        fill(*photo, index);
        insertSubviewBelowSubview(photo, onlineStatusView_);
        photoViews_.push_back(photo);
    }
    if (counts) {
        remainingCountLabel_ = std::make_shared<platform::Label>();
        remainingCountLabel_->setText("+" + std::to_string(count - photos));
        remainingCountLabel_->setTextAlignment(platform::TextAlignment::Center);
        remainingCountLabel_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
        remainingCountLabel_->setClipsToBounds(true);
        insertSubviewBelowSubview(remainingCountLabel_, onlineStatusView_);
    }
    setNeedsLayout();
}

void QVChatProfilesView::setMaskColor(const platform::Color& color) {
    maskColor_ = color;
    onlineStatusView_->setBackgroundColor(color);
}

void QVChatProfilesView::layoutSubviews() {
    platform::View::layoutSubviews();
    const auto size = bounds().size;
    const double side = std::min(size.width, size.height);
    std::vector<std::shared_ptr<platform::View>> cells(photoViews_.begin(), photoViews_.end());
    if (remainingCountLabel_) cells.push_back(remainingCountLabel_);
    // One cell fills the square; more share it as a two by two grid.
    const double cellSide = cells.size() <= 1 ? side : side / 2;
    for (size_t index = 0; index < cells.size(); ++index) {
        const double x = cells.size() <= 1 ? 0 : static_cast<double>(index % 2) * cellSide;
        const double y = cells.size() <= 1 ? 0 : static_cast<double>(index / 2) * cellSide;
        cells[index]->setFrame({x, y, cellSide, cellSide});
        cells[index]->layer()->setCornerRadius(cellSide / 2);
    }
    onlineStatusView_->setFrame(
        {side - kOnlineMarkSide, side - kOnlineMarkSide, kOnlineMarkSide, kOnlineMarkSide});
}
