/*
 * Carries events out of the album grid through methods with empty bodies, so a listener overrides
 * just those it needs. Each call passes the grid itself, which lets one listener serve several
 * grids, and the scrolling calls add the scroll view that moved.
 */
#pragma once

#include <memory>

namespace platform {
class PhotoAsset;
class ScrollView;
} // namespace platform

class ImagePickerPhotoLibraryAlbumContentsView;

// What the album grid reports: the photo chosen, and its scrolling.
class ImagePickerPhotoLibraryAlbumContentsViewDelegate {
public:
    virtual ~ImagePickerPhotoLibraryAlbumContentsViewDelegate() = default;

    virtual void imagePickerPhotoLibraryAlbumContentsViewDidSelectAsset(
        [[maybe_unused]] ImagePickerPhotoLibraryAlbumContentsView& view,
        [[maybe_unused]] const std::shared_ptr<platform::PhotoAsset>& asset) {}
    virtual void imagePickerPhotoLibraryAlbumContentsViewWillBeginDragging(
        [[maybe_unused]] ImagePickerPhotoLibraryAlbumContentsView& view,
        [[maybe_unused]] platform::ScrollView& scrollView) {}
    // When decelerate is true the content goes on moving after the finger lifts, and the end comes
    // with the DidEndDecelerating call; when it is false, this call is the end of the movement.
    virtual void imagePickerPhotoLibraryAlbumContentsViewDidEndDraggingWillDecelerate(
        [[maybe_unused]] ImagePickerPhotoLibraryAlbumContentsView& view,
        [[maybe_unused]] platform::ScrollView& scrollView, [[maybe_unused]] bool decelerate) {}
    virtual void imagePickerPhotoLibraryAlbumContentsViewDidEndDecelerating(
        [[maybe_unused]] ImagePickerPhotoLibraryAlbumContentsView& view,
        [[maybe_unused]] platform::ScrollView& scrollView) {}
    virtual void imagePickerPhotoLibraryAlbumContentsViewDidScroll(
        [[maybe_unused]] ImagePickerPhotoLibraryAlbumContentsView& view,
        [[maybe_unused]] platform::ScrollView& scrollView) {}
};
