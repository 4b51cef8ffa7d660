#pragma once

class KVBImagePickerPhotoCameraOutputView;

// Told whenever the camera view's capture device changes, with whether the new one has a flash.
class KVBImagePickerPhotoCameraOutputViewDelegate {
public:
    virtual ~KVBImagePickerPhotoCameraOutputViewDelegate() = default;

    virtual void
    photoCameraViewFlashEnabled([[maybe_unused]] KVBImagePickerPhotoCameraOutputView& view,
                                [[maybe_unused]] bool flashEnabled) {}
};
