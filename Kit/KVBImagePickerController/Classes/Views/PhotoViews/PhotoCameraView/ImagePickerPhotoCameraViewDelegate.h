/*
 * Extends the common page delegate with the camera page's state changes. The virtual base lets a
 * class that joins several such delegates share one ImagePickerPhotoViewDelegate.
 */
#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/ImagePickerPhotoViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraTypes.h"

class ImagePickerPhotoCameraView;

// Told besides whenever the camera page changes state.
class ImagePickerPhotoCameraViewDelegate : public virtual ImagePickerPhotoViewDelegate {
public:
    // Called on every setState, even when the state stays the same.
    virtual void
    imagePickerPhotoCameraViewStateChanged([[maybe_unused]] ImagePickerPhotoCameraView& page,
                                           [[maybe_unused]] ImagePickerPhotoCameraViewState state) {
    }
};
