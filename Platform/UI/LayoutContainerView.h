#pragma once

#include "Platform/UI/View.h"

#include <functional>

namespace platform {

// The root view of a container controller: its layout pass places the container's bars and the
// shown child through the container's own layout function.
class LayoutContainerView : public View {
public:
    LayoutContainerView(const Rect& frame, std::function<void()> layout)
        : View(frame), layout_(std::move(layout)) {}

    void layoutSubviews() override {
        if (layout_) layout_();
    }

private:
    std::function<void()> layout_;
};

} // namespace platform
