/*
 * Keeps text together with attribute runs that cover it without gaps, in order, with no two equal
 * neighbours. An attribute change clips its range, splits runs at both ends, changes the runs in
 * between and merges equal neighbours again. Since the text is UTF-8 but ranges count UTF-16
 * units, the length is measured once by conversion and then kept alongside the text.
 */
#include "Platform/UI/AttributedString.h"

#include <unicode/unistr.h>

#include <algorithm>

namespace platform {

AttributedString::AttributedString(std::string text, TextAttributes attributes)
    : text_(std::move(text)),
      length_(static_cast<size_t>(icu::UnicodeString::fromUTF8(text_).length())) {
    // Empty text gets no run at all, so its attributes are dropped.
    if (length_ > 0) runs_.push_back({{0, length_}, std::move(attributes)});
}

void AttributedString::splitAt(size_t index) {
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        // An index already on a run's edge, or outside the text, splits nothing, which keeps empty
        // runs out.
        if (index <= run.range.location || index >= run.range.end()) continue;
        Run tail{{index, run.range.end() - index}, run.attributes};
        run.range.length = index - run.range.location;
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
        return;
    }
}

void AttributedString::coalesce() {
    std::vector<Run> merged;
    for (Run& run : runs_) {
        if (!merged.empty() && merged.back().attributes == run.attributes)
            merged.back().range.length += run.range.length;
        else
            merged.push_back(std::move(run));
    }
    runs_ = std::move(merged);
}

void AttributedString::addAttributes(const TextAttributes& attributes, TextRange range) {
    const size_t start = std::min(range.location, length_);
    // Comparing with what is left of the text, rather than adding location and length, keeps a
    // huge length from overflowing. In a text of 10, the range at 8 of length 5 ends at 8 + 2 =
    // 10.
    const size_t end = start + std::min(range.length, length_ - start);
    if (start >= end) return;
    // After both splits each run lies wholly inside or outside the range. One run of 10 with the
    // range at 3 of length 4 becomes 0–3, 3–7 and 7–10.
    splitAt(start);
    splitAt(end);
    for (Run& run : runs_) {
        if (run.range.location >= start && run.range.end() <= end)
            run.attributes = run.attributes.mergedWith(attributes);
    }
    coalesce();
}

void AttributedString::setAttributes(const TextAttributes& attributes, TextRange range) {
    const size_t start = std::min(range.location, length_);
    const size_t end = start + std::min(range.length, length_ - start);
    if (start >= end) return;
    splitAt(start);
    splitAt(end);
    for (Run& run : runs_) {
        // Replaces the attributes outright, where addAttributes merges them into those already
        // there.
        if (run.range.location >= start && run.range.end() <= end) run.attributes = attributes;
    }
    coalesce();
}

void AttributedString::append(const AttributedString& other) {
    // Both sides are already coalesced, so only the run at the seam may merge; appending stays
    // linear however many runs the text has.
    auto next = other.runs_.begin();
    if (next != other.runs_.end() && !runs_.empty() &&
        runs_.back().attributes == next->attributes) {
        runs_.back().range.length += next->range.length;
        ++next;
    }
    // Appended runs move by the old length, so length_ may grow only after this loop.
    for (; next != other.runs_.end(); ++next)
        runs_.push_back({{next->range.location + length_, next->range.length}, next->attributes});
    text_ += other.text_;
    length_ += other.length_;
}

TextAttributes AttributedString::attributesAtIndex(size_t index) const {
    for (const Run& run : runs_) {
        if (run.range.contains(index)) return run.attributes;
    }
    return {};
}

std::vector<std::pair<TextRange, URL>> AttributedString::links() const {
    std::vector<std::pair<TextRange, URL>> result;
    for (const Run& run : runs_) {
        if (!run.attributes.link) continue;
        // Touching runs that differ in other attributes but share a link count as one link: 0–4
        // and 4–7 give 0–7.
        if (!result.empty() && result.back().first.end() == run.range.location &&
            result.back().second == *run.attributes.link)
            result.back().first.length += run.range.length;
        else
            result.emplace_back(run.range, *run.attributes.link);
    }
    return result;
}

} // namespace platform
