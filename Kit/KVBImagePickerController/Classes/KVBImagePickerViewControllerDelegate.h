#pragma once

namespace platform {
class Image;
} // namespace platform

class KVBImagePickerViewController;

// Receives the photo the member chose, cut to the crop frame, on the main queue.
class KVBImagePickerViewControllerDelegate {
public:
    virtual ~KVBImagePickerViewControllerDelegate() = default;

    virtual void
    imagePickerControllerDidSelectImage([[maybe_unused]] KVBImagePickerViewController& controller,
                                        [[maybe_unused]] const platform::Image& image) {}
};
