#pragma once

#include "Platform/UI/View.h"

namespace platform {

// The platform's blur styles.
enum class BlurEffectStyle { ExtraLight = 0, Light = 1, Dark = 2 };

// A view that blurs what lies behind it. Headless, it keeps its style; the drawing blurs the
// pixels drawn before it and lays the style's tint over them.
class VisualEffectView : public View {
public:
    explicit VisualEffectView(BlurEffectStyle style) : style_(style) {}

    BlurEffectStyle blurEffectStyle() const { return style_; }

private:
    BlurEffectStyle style_;
};

} // namespace platform
