#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Rect.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class View;
} // namespace platform

// What the photo picker's root asks of each of its two pages.
class ImagePickerPhotoViewAttributes {
public:
    using ImageBlock = std::function<void(std::optional<platform::Image> image)>;

    virtual ~ImagePickerPhotoViewAttributes() = default;

    // The full-size picture of what the page shows, on the main queue (never, without one).
    virtual void fetchOriginalImageWithCompletionBlock(ImageBlock block) = 0;
    virtual std::string title() const = 0;
    virtual std::shared_ptr<platform::View> titleView() = 0;
    virtual std::optional<platform::Image> image() const = 0;
    // The part of image() that shows, as fractions of its size; nothing without it.
    virtual std::optional<platform::Rect> cropRect() const = 0;
    virtual bool translucentTabBar() const = 0;
    virtual bool infoViewEnabled() const = 0;
    virtual double bottomInset() const = 0;
    virtual void setBottomInset(double inset) = 0;
    virtual bool showMask() const = 0;
    virtual void setShowMask(bool show) = 0;
};
