#pragma once

#include "Platform/UI/TextView.h"

#include <cstdint>
#include <memory>

namespace platform {
class Control;
}

class QVArrowButton;
class QVExpandableTextViewDelegate;

// Read-only text that, collapsed, shows at most collapsedNumberOfLines lines with a "more" control
// right after the last of them; "more" expands it. Create with create().
class QVExpandableTextView final : public platform::TextView {
public:
    static constexpr double kButtonGap = 8;

    static std::shared_ptr<QVExpandableTextView> create(const platform::Rect& frame = {});

    bool isExpanded() const { return expanded_; }
    const std::shared_ptr<QVArrowButton>& expandButton() const { return expandButton_; }
    uint64_t collapsedNumberOfLines() const { return collapsedNumberOfLines_; }
    void setCollapsedNumberOfLines(uint64_t lines);
    std::weak_ptr<QVExpandableTextViewDelegate> expandableDelegate;

    void expand();
    void collapse();
    void toggle();
    void onExpandButtonPressed(const std::shared_ptr<platform::Control>& sender);

    void layoutSubviews() override;

private:
    bool expanded_ = false;
    std::shared_ptr<QVArrowButton> expandButton_;
    uint64_t collapsedNumberOfLines_ = 0;
};
