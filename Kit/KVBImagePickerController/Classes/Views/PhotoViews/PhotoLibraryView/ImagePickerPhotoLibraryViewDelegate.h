#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/ImagePickerPhotoViewDelegate.h"

class ImagePickerPhotoLibraryView;

// Told besides when the library page's title turns selected (show the album list) or not.
class ImagePickerPhotoLibraryViewDelegate : public virtual ImagePickerPhotoViewDelegate {
public:
    virtual void imagePickerPhotoLibraryViewDropDownButtonDidSelect(
        [[maybe_unused]] ImagePickerPhotoLibraryView& page, [[maybe_unused]] bool selected) {}
};
