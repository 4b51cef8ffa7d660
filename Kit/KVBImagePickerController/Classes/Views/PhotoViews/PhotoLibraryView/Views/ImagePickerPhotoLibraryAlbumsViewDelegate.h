#pragma once

#include <memory>

namespace platform {
class PhotoAssetCollection;
} // namespace platform

class ImagePickerPhotoLibraryAlbumsView;

// Told which album was chosen from the list.
class ImagePickerPhotoLibraryAlbumsViewDelegate {
public:
    virtual ~ImagePickerPhotoLibraryAlbumsViewDelegate() = default;

    virtual void imagePickerPhotoLibraryAlbumsViewDidSelectAssetCollection(
        [[maybe_unused]] ImagePickerPhotoLibraryAlbumsView& view,
        [[maybe_unused]] const std::shared_ptr<platform::PhotoAssetCollection>& album) {}
};
