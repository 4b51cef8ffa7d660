#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/Rect.h"

#include <memory>

namespace platform {
class ShapeLayer;
}

// A white overlay with a rounded hole, laid over content so its corners look rounded.
namespace CornerRaduisMask {

// Even-odd fill in pure white on a clear background; fill colour changes are not animated.
std::shared_ptr<platform::ShapeLayer> cornerRaduisMaskLayer();
// Places the layer over `frame` with a bleed of 2 points (6 points taller) and cuts the hole: the
// frame inset by `roundInsets`, with corners of `cornerRaduis`.
void setFrameWithCornerRaduisRoundInsets(platform::ShapeLayer& layer, const platform::Rect& frame,
                                         double cornerRaduis,
                                         const platform::EdgeInsets& roundInsets);

} // namespace CornerRaduisMask
