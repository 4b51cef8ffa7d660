#pragma once

#include <cstdint>

class ImagePickerPhotoViewsContainer;

// Told when a swipe settles on another page.
class ImagePickerPhotoViewsContainerDelegate {
public:
    virtual ~ImagePickerPhotoViewsContainerDelegate() = default;

    virtual void imagePickerPhotoViewsContainerPhotoViewDidSelectAtIndex(
        [[maybe_unused]] ImagePickerPhotoViewsContainer& container,
        [[maybe_unused]] uint64_t index) {}
};
