/*
 * Carries the strip's button presses to its owner. The methods have empty bodies, so an
 * implementer overrides just those it needs; the strip itself changes neither camera nor page
 * state.
 */
#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraTypes.h"

class ImagePickerPhotoCameraControlsView;

// What the camera page's strip of controls reports.
class ImagePickerPhotoCameraControlsViewDelegate {
public:
    virtual ~ImagePickerPhotoCameraControlsViewDelegate() = default;

    virtual void imagePickerPhotoCameraControlsViewSwitchButtonPressed(
        [[maybe_unused]] ImagePickerPhotoCameraControlsView& controls) {}
    virtual void imagePickerPhotoCameraControlsViewTakePhotoButtonPreessed(
        [[maybe_unused]] ImagePickerPhotoCameraControlsView& controls) {}
    // Comes after the flash button has switched, with the state it now shows.
    virtual void imagePickerPhotoCameraControlsViewFlashStateChanged(
        [[maybe_unused]] ImagePickerPhotoCameraControlsView& controls,
        [[maybe_unused]] ImagePickerPhotoCameraFlashState state) {}
    virtual void imagePickerPhotoCameraControlsViewRetakeButtonPressed(
        [[maybe_unused]] ImagePickerPhotoCameraControlsView& controls) {}
};
