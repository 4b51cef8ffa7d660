#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraTypes.h"

class ImagePickerPhotoCameraFlashButton;

// Told after a press moved the flash button to its next state.
class ImagePickerPhotoCameraFlashButtonDelegate {
public:
    virtual ~ImagePickerPhotoCameraFlashButtonDelegate() = default;

    virtual void imagePickerPhotoCameraFlashButtonFlashStateChanged(
        [[maybe_unused]] ImagePickerPhotoCameraFlashButton& button,
        [[maybe_unused]] ImagePickerPhotoCameraFlashState state) {}
};
