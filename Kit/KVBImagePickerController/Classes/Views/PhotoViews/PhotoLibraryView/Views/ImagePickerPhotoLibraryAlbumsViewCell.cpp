/*
 * Lays out an album row around a round thumbnail and dims the whole row while it is highlighted or
 * selected. The base class places everything first; the thumbnail and the left edges of both
 * labels are then moved.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsViewCell.h"

#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

namespace {

constexpr double kMargin = 8;
constexpr double kTouchedAlpha = 0.5;

} // namespace

ImagePickerPhotoLibraryAlbumsViewCell::ImagePickerPhotoLibraryAlbumsViewCell(
    std::string reuseIdentifier)
    : TableViewCell(platform::TableViewCellStyle::Subtitle, std::move(reuseIdentifier)) {
    // Rows count from 0, so -1 matches none. With a tag of 0, the list would take a new cell in
    // row 0 for one already handled and request no thumbnail.
    setTag(-1);
    imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    imageView()->setClipsToBounds(true);
}

void ImagePickerPhotoLibraryAlbumsViewCell::setSelectedAnimated(bool selected, bool animated) {
    TableViewCell::setSelectedAnimated(selected, animated);
    dim();
}

void ImagePickerPhotoLibraryAlbumsViewCell::setHighlightedAnimated(bool highlighted,
                                                                   bool animated) {
    TableViewCell::setHighlightedAnimated(highlighted, animated);
    dim();
}

// Both setters call this after the base class has stored its state, so ending one state keeps the
// row dimmed while the other lasts.
void ImagePickerPhotoLibraryAlbumsViewCell::dim() {
    setAlpha(isHighlighted() || isSelected() ? kTouchedAlpha : 1);
}

void ImagePickerPhotoLibraryAlbumsViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    auto thumbnail = imageView();
    if (!thumbnail->superview()) contentView()->addSubview(thumbnail);
    // In a content view 57 high the side is 57 - 16 = 41, the corner radius 20.5, and the labels
    // start at 8 + 41 + 8 = 57.
    const double side = contentView()->bounds().height() - 2 * kMargin;
    thumbnail->setFrame({kMargin, kMargin, side, side});
    thumbnail->layer()->setCornerRadius(side / 2);
    for (const auto& label : {textLabel(), detailTextLabel()}) {
        platform::Rect frame = label->frame();
        frame.origin.x = thumbnail->frame().maxX() + kMargin;
        label->setFrame(frame);
    }
}
