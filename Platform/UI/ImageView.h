#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/View.h"

#include <optional>

namespace platform {

// Shows an image (or its highlighted image while highlighted) placed by the content mode. Image
// views take no touches unless told to.
class ImageView : public View {
public:
    ImageView();
    explicit ImageView(const Rect& frame);
    explicit ImageView(std::optional<Image> image);

    const std::optional<Image>& image() const { return image_; }
    // Overridable, as views that fade or track their images do.
    virtual void setImage(std::optional<Image> image) { image_ = std::move(image); }
    const std::optional<Image>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::optional<Image> image) { highlightedImage_ = std::move(image); }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    // The image on show.
    const std::optional<Image>& currentImage() const;

    // Where the image is drawn in the bounds for the content mode; empty without an image.
    std::optional<Rect> imageRect() const;

    // The image's size in points; zero without an image.
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;

private:
    std::optional<Image> image_;
    std::optional<Image> highlightedImage_;
    bool highlighted_ = false;
};

} // namespace platform
