#pragma once

#include "Platform/UI/View.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class SegmentedControl;
}

// The contacts tab's list switch, shown in the navigation bar: a segmented control in the
// platform's own look, centred. Main thread only.
class QVChatsSwitchView final : public platform::View {
public:
    explicit QVChatsSwitchView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::SegmentedControl>& segmentedControl() const {
        return segmentedControl_;
    }
    const std::vector<std::string>& items() const { return items_; }
    // Replaces every segment; none is selected afterwards.
    void setItems(std::vector<std::string> items);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::SegmentedControl> segmentedControl_;
    std::vector<std::string> items_;
};
