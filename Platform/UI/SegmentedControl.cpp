/*
 * Keeps a row of segments with a selected index beside it, and turns the end of a tracked touch
 * into a selection. The index is a position, so inserting and removing segments shift it to stay
 * with the same segment. An index past the end is clamped when inserting; elsewhere it reads as
 * nothing or false and writes nothing. A touch is matched to a segment by dividing the width
 * evenly, then the selection is stored and value-changed is sent.
 */
#include "Platform/UI/SegmentedControl.h"

#include "Platform/UI/DumpText.h"
#include "Platform/UI/TextMeasurer.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kSegmentHeight = 28;
constexpr double kSegmentPadding = 16;
constexpr double kTitleSize = 13;

} // namespace

SegmentedControl::SegmentedControl() = default;

SegmentedControl::SegmentedControl(const std::vector<std::string>& titles) {
    for (const auto& title : titles)
        segments_.push_back({title, std::nullopt, true});
}

void SegmentedControl::insertSegmentWithTitle(std::string title, size_t index) {
    index = std::min(index, segments_.size());
    segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(index),
                     {std::move(title), std::nullopt, true});
    // With segment 1 selected, inserting at 0 or 1 moves the selection to 2, and inserting at 2
    // leaves it. kNoSegment is below every valid index, so no selection stays no selection.
    if (selectedSegmentIndex_ >= static_cast<int64_t>(index)) ++selectedSegmentIndex_;
}

void SegmentedControl::insertSegmentWithImage(Image image, size_t index) {
    index = std::min(index, segments_.size());
    segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(index),
                     {std::nullopt, std::move(image), true});
    if (selectedSegmentIndex_ >= static_cast<int64_t>(index)) ++selectedSegmentIndex_;
}

void SegmentedControl::removeSegmentAtIndex(size_t index) {
    if (index >= segments_.size()) return;
    segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(index));
    // Removing the selected segment clears the selection instead of passing it to a neighbour.
    // Removing an earlier one moves it down: 2 becomes 1 when segment 0 goes.
    if (selectedSegmentIndex_ == static_cast<int64_t>(index))
        selectedSegmentIndex_ = kNoSegment;
    else if (selectedSegmentIndex_ > static_cast<int64_t>(index))
        --selectedSegmentIndex_;
}

void SegmentedControl::removeAllSegments() {
    segments_.clear();
    selectedSegmentIndex_ = kNoSegment;
}

std::optional<std::string> SegmentedControl::titleForSegmentAtIndex(size_t index) const {
    return index < segments_.size() ? segments_[index].title : std::nullopt;
}

void SegmentedControl::setTitleForSegmentAtIndex(std::string title, size_t index) {
    if (index < segments_.size()) segments_[index].title = std::move(title);
}

std::optional<Image> SegmentedControl::imageForSegmentAtIndex(size_t index) const {
    return index < segments_.size() ? segments_[index].image : std::nullopt;
}

void SegmentedControl::setImageForSegmentAtIndex(Image image, size_t index) {
    // The title is kept, and sizeThatFits() and describe() prefer it, so an image given to a
    // titled segment changes neither result.
    if (index < segments_.size()) segments_[index].image = std::move(image);
}

bool SegmentedControl::isEnabledForSegmentAtIndex(size_t index) const {
    return index < segments_.size() && segments_[index].enabled;
}

void SegmentedControl::setEnabledForSegmentAtIndex(bool enabled, size_t index) {
    if (index < segments_.size()) segments_[index].enabled = enabled;
}

// The enabled flag is not consulted, so code can select a segment that a tap cannot.
void SegmentedControl::setSelectedSegmentIndex(int64_t index) {
    selectedSegmentIndex_ =
        index >= 0 && index < static_cast<int64_t>(segments_.size()) ? index : kNoSegment;
}

std::optional<size_t> SegmentedControl::segmentIndexAtPoint(Point point) const {
    const Rect b = bounds();
    // The empty check also keeps the division below from having a zero count.
    if (segments_.empty() || !b.contains(point)) return std::nullopt;
    const double width = b.size.width / static_cast<double>(segments_.size());
    // Three segments across 300 points are 100 wide each, so 250 points from the left edge falls
    // in segment 2. The minimum keeps a quotient that reaches the count, at the right edge, on the
    // last segment.
    return std::min(segments_.size() - 1, static_cast<size_t>((point.x - b.origin.x) / width));
}

void SegmentedControl::endTracking(Point point) {
    // Read before the base class ends the tracking, since the flag may not survive that call.
    const bool wasTracking = isTracking();
    Control::endTracking(point);
    if (!wasTracking) return;
    const auto index = segmentIndexAtPoint(point);
    if (!index || !segments_[*index].enabled) return;
    // Compared before the index is overwritten; afterwards a repeated tap could not be told from a
    // new choice.
    const bool changed = selectedSegmentIndex_ != static_cast<int64_t>(*index);
    selectedSegmentIndex_ = momentary_ ? kNoSegment : static_cast<int64_t>(*index);
    if (changed || momentary_) sendActionsForControlEvents(ControlEvents::ValueChanged);
}

// The widest segment sets the width of all: contents of 30, 44 and 20 give 44 + 16 = 60 each, 180
// in total. Without segments the width is 0 but the height stays.
Size SegmentedControl::sizeThatFits(Size) const {
    double widest = 0;
    for (const Segment& segment : segments_) {
        double width = 0;
        if (segment.title)
            width = TextMeasurer::sizeOfString(*segment.title, Font::systemFontOfSize(kTitleSize))
                        .width;
        else if (segment.image)
            width = segment.image->size().width;
        widest = std::max(widest, width + kSegmentPadding);
    }
    return {widest * static_cast<double>(segments_.size()), kSegmentHeight};
}

std::string SegmentedControl::describe() const {
    std::string text = View::describe() + " segments=[";
    for (size_t i = 0; i < segments_.size(); ++i) {
        if (i > 0) text += ",";
        const Segment& segment = segments_[i];
        // The title wins over the image, and an image without a name is written as a fixed word so
        // that its place in the list still shows.
        if (segment.title)
            text += DumpText::quoted(*segment.title);
        else
            text +=
                segment.image && !segment.image->name().empty() ? segment.image->name() : "(image)";
    }
    text += "] selected=" + std::to_string(selectedSegmentIndex_);
    return text + stateDescription();
}

} // namespace platform
