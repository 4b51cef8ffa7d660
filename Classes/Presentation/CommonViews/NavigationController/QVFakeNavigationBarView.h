#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class VisualEffectView;
}

// The backdrop laid behind the real navigation bar, so screens can fade a bar background in and
// out: a colour view, a blur and a one-point bottom line. Create with create().
class QVFakeNavigationBarView final : public platform::View {
public:
    static std::shared_ptr<QVFakeNavigationBarView> create();

    const std::shared_ptr<platform::View>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<platform::VisualEffectView>& blurView() const { return blurView_; }
    const std::shared_ptr<platform::View>& bottomLineView() const { return bottomLineView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> backgroundView_;
    std::shared_ptr<platform::VisualEffectView> blurView_;
    std::shared_ptr<platform::View> bottomLineView_;
};
