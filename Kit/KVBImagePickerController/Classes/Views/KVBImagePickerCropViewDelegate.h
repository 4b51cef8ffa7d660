#pragma once

#include "Platform/UI/Rect.h"

class KVBImagePickerCropView;

// Told about every change of the part of the image that the crop view shows, in unzoomed image
// points.
class KVBImagePickerCropViewDelegate {
public:
    virtual ~KVBImagePickerCropViewDelegate() = default;

    virtual void cropViewDidChangeVisibleRect([[maybe_unused]] KVBImagePickerCropView& cropView,
                                              [[maybe_unused]] const platform::Rect& visibleRect) {}
};
