/*
 * Carries the view's two events to the presenter: first the loaded view, then a picked photo.
 */
#pragma once

namespace platform {
class Image;
}

class QVImagePickerViewOutput {
public:
    virtual ~QVImagePickerViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didSelectImage(const platform::Image& image) = 0;
};
