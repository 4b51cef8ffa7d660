#pragma once

#include "Platform/UI/View.h"

#include <memory>

// A horizontal progress bar: a translucent tint track with a solid tint part that grows from the
// left. The value is not clamped, so a value above 1 runs past the track's right edge.
class QVProgressView final : public platform::View {
public:
    static constexpr double kAnimationDuration = 0.25;

    explicit QVProgressView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::View>& activeView() const { return activeView_; }
    double progress() const { return progress_; }
    void setProgress(double progress) { setProgressAnimated(progress, false); }
    void setProgressAnimated(double progress, bool animated);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> activeView_;
    double progress_ = 0;
};
