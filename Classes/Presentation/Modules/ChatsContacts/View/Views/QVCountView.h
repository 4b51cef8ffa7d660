#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>

namespace platform {
class Label;
}

// A blue badge reading "+N"; a count of 0 or less shows nothing and measures as its empty label.
// Hosts round its corners and size it. Main thread only.
class QVCountView final : public platform::View {
public:
    explicit QVCountView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Label>& label() const { return label_; }
    int64_t count() const { return count_; }
    void setCount(int64_t count);
    const platform::EdgeInsets& contentMargins() const { return contentMargins_; }
    // Lays nothing out by itself.
    void setContentMargins(const platform::EdgeInsets& margins) { contentMargins_ = margins; }

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> label_;
    platform::EdgeInsets contentMargins_{0, 0, 0, 0};
    int64_t count_ = 0;
};
