#pragma once

class ImagePickerPhotoViewAttributes;

// Told by a picker page whenever its information view is switched on or off.
class ImagePickerPhotoViewDelegate {
public:
    virtual ~ImagePickerPhotoViewDelegate() = default;

    virtual void
    imagePickerPhotoViewInfoViewEnabled([[maybe_unused]] ImagePickerPhotoViewAttributes& page,
                                        [[maybe_unused]] bool enabled) {}
};
