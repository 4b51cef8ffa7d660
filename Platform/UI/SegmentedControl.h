#pragma once

#include "Platform/UI/Control.h"
#include "Platform/UI/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A row of equally wide segments, each with a title or an image. A tap that ends on an enabled
// segment selects it and sends value-changed when the selection changed (every time when
// momentary, which then shows no selection). Selecting in code sends nothing.
class SegmentedControl : public Control {
public:
    static constexpr int64_t kNoSegment = -1;

    SegmentedControl();
    explicit SegmentedControl(const std::vector<std::string>& titles);

    size_t numberOfSegments() const { return segments_.size(); }
    // Indexes past the end append.
    void insertSegmentWithTitle(std::string title, size_t index);
    void insertSegmentWithImage(Image image, size_t index);
    void removeSegmentAtIndex(size_t index);
    void removeAllSegments();
    std::optional<std::string> titleForSegmentAtIndex(size_t index) const;
    void setTitleForSegmentAtIndex(std::string title, size_t index);
    std::optional<Image> imageForSegmentAtIndex(size_t index) const;
    void setImageForSegmentAtIndex(Image image, size_t index);
    bool isEnabledForSegmentAtIndex(size_t index) const;
    void setEnabledForSegmentAtIndex(bool enabled, size_t index);

    int64_t selectedSegmentIndex() const { return selectedSegmentIndex_; }
    // Out-of-range values select nothing.
    void setSelectedSegmentIndex(int64_t index);
    bool isMomentary() const { return momentary_; }
    void setMomentary(bool momentary) { momentary_ = momentary; }
    // The segment under a point, in the control's coordinates.
    std::optional<size_t> segmentIndexAtPoint(Point point) const;

    void endTracking(Point point) override;
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;

private:
    struct Segment {
        std::optional<std::string> title;
        std::optional<Image> image;
        bool enabled = true;
    };

    std::vector<Segment> segments_;
    int64_t selectedSegmentIndex_ = kNoSegment;
    bool momentary_ = false;
};

} // namespace platform
