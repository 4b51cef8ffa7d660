#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>

namespace platform {
class ShapeLayer;
} // namespace platform

// A sheet of the mask colour with an oval inset by the mask insets, filled in the blend mode over
// the sheet: with destination-out (the picker's) the oval keeps (1 - alpha) of the sheet's
// opacity, so the photo shows through almost clear. The sheet and the oval are two shape layers,
// redrawn on every change. Its background is clear. Main thread only.
class KVBImagePickerMaskView : public platform::View {
public:
    // The platform's blend modes the mask knows; others fill the oval as normal.
    static constexpr int32_t kBlendModeNormal = 0;
    static constexpr int32_t kBlendModeClear = 16;
    static constexpr int32_t kBlendModeDestinationOut = 23;

    KVBImagePickerMaskView();
    explicit KVBImagePickerMaskView(const platform::Rect& frame);

    const platform::EdgeInsets& maskInsets() const { return maskInsets_; }
    void setMaskInsets(const platform::EdgeInsets& insets);
    const platform::Color& maskColor() const { return maskColor_; }
    void setMaskColor(const platform::Color& color);
    int32_t blendMode() const { return blendMode_; }
    void setBlendMode(int32_t mode);

    // The oval in the view's coordinates, and the colour that shows inside it.
    platform::Rect ovalRect() const;
    platform::Color ovalColor() const;
    const std::shared_ptr<platform::ShapeLayer>& sheetLayer() const { return sheetLayer_; }
    const std::shared_ptr<platform::ShapeLayer>& ovalLayer() const { return ovalLayer_; }

    void setFrame(const platform::Rect& frame) override;
    void setBounds(const platform::Rect& bounds) override;

private:
    void draw();

    std::shared_ptr<platform::ShapeLayer> sheetLayer_;
    std::shared_ptr<platform::ShapeLayer> ovalLayer_;
    platform::EdgeInsets maskInsets_;
    platform::Color maskColor_ = platform::Color::clearColor();
    int32_t blendMode_ = kBlendModeNormal;
};
