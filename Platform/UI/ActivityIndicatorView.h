#pragma once

#include "Platform/UI/View.h"

#include <optional>

namespace platform {

// A spinner: it spins or not; stopped, it hides itself unless told otherwise.
class ActivityIndicatorView : public View {
public:
    enum class Style { White, WhiteLarge, Gray };

    explicit ActivityIndicatorView(Style style = Style::White);

    Style style() const { return style_; }
    void setStyle(Style style) { style_ = style; }
    const std::optional<Color>& color() const { return color_; }
    void setColor(std::optional<Color> color) { color_ = color; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }

    // 20 points square, 37 for the large style.
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;

private:
    Style style_;
    std::optional<Color> color_;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};

} // namespace platform
