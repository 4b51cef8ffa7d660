/*
 * Turns the heights of a table's parts into vertical positions and tells which parts lie at a
 * given place. Setters store a height and, where cached positions depend on it, lower the marks up
 * to which these still hold; the next query runs update(), which refreshes the stale sections
 * first and then the section tops that build on their heights. With no negative heights both
 * caches ascend, so range queries find their first candidate by binary search and walk down from
 * there. Queries are const yet write the caches, so they need the same exclusive access as the
 * setters.
 */
#include "Platform/UI/TableViewGeometry.h"

#include <algorithm>

namespace platform {

namespace {

// Ranges are half open: a part 44 high at 56 ends at 100 and does not reach into a range from 100,
// while one at 99 does. With no height the overlap test would miss a part lying exactly at `from`,
// hence the separate case.
bool reaches(double top, double height, double from, double to) {
    if (height <= 0) return top >= from && top < to;
    return top < to && top + height > from;
}

} // namespace

void TableViewGeometry::setSections(const std::vector<int64_t>& counts,
                                    const std::vector<std::optional<int64_t>>& keptFrom) {
    const auto rowsOf = [&](size_t s) {
        return static_cast<size_t>(std::max<int64_t>(0, counts[s]));
    };
    // A section can be reused only if its row count is unchanged, since the kept heights are
    // matched to rows by position.
    const auto keeps = [&](size_t s, size_t from) {
        return s < keptFrom.size() && keptFrom[s] == static_cast<int64_t>(from) &&
               from < sections_.size() && sections_[from].rowHeights.size() == rowsOf(s);
    };
    // The sections kept where they were stay in place; those below are laid out again.
    size_t first = 0;
    while (first < counts.size() && keeps(first, first))
        ++first;
    std::vector<Section> rest(counts.size() - first);
    for (size_t s = first; s < counts.size(); ++s) {
        Section& section = rest[s - first];
        const auto from = s < keptFrom.size() ? keptFrom[s] : std::nullopt;
        // Sections before `first` stay in the vector and must not be moved out, so only later ones
        // are taken. With three unchanged sections and the first deleted, `keptFrom` is {1, 2},
        // `first` is 0 and both survivors are moved with their cached offsets.
        if (from && *from >= static_cast<int64_t>(first) && keeps(s, static_cast<size_t>(*from)))
            section = std::move(sections_[static_cast<size_t>(*from)]);
        else
            section.rowHeights.assign(rowsOf(s), 0);
    }
    // Shrinks only, as each section kept in place exists already; the moves above must come before
    // this drops the tail.
    sections_.resize(first);
    for (Section& section : rest)
        sections_.push_back(std::move(section));
    // Stale indices from `first` on name old places; that part of the list is rebuilt from the
    // flags that travelled with the sections, and new sections start out flagged.
    std::erase_if(stale_, [&](size_t s) { return s >= first; });
    for (size_t s = first; s < sections_.size(); ++s) {
        if (sections_[s].stale) stale_.push_back(s);
    }
    topsValid_ = std::min(topsValid_, first);
    dirty_ = true;
}

void TableViewGeometry::setTableHeaderHeight(double height) {
    if (height == tableHeaderHeight_) return;
    tableHeaderHeight_ = height;
    // Row offsets count from their section's top, so only the section tops move.
    topsValid_ = 0;
    dirty_ = true;
}

void TableViewGeometry::setTableFooterHeight(double height) {
    // Nothing cached depends on this height: contentHeight() adds it at the end.
    tableFooterHeight_ = height;
}

void TableViewGeometry::setHeaderHeight(int64_t section, double height) {
    if (section < 0 || section >= numberOfSections()) return;
    Section& changed = sections_[static_cast<size_t>(section)];
    if (changed.headerHeight == height) return;
    changed.headerHeight = height;
    sectionChanged(static_cast<size_t>(section), 0);
}

void TableViewGeometry::setFooterHeight(int64_t section, double height) {
    if (section < 0 || section >= numberOfSections()) return;
    Section& changed = sections_[static_cast<size_t>(section)];
    if (changed.footerHeight == height) return;
    changed.footerHeight = height;
    // Past the last row, so the row offsets stay good and only the section's height is redone.
    sectionChanged(static_cast<size_t>(section), changed.rowHeights.size());
}

void TableViewGeometry::setRowHeight(const IndexPath& indexPath, double height) {
    if (!contains(indexPath)) return;
    const auto row = static_cast<size_t>(indexPath.row);
    double& current = sections_[static_cast<size_t>(indexPath.section)].rowHeights[row];
    if (current == height) return;
    current = height;
    // The row's own top does not move, only those after it.
    sectionChanged(static_cast<size_t>(indexPath.section), row + 1);
}

void TableViewGeometry::sectionChanged(size_t section, size_t fromRow) {
    Section& changed = sections_[section];
    changed.offsetsValid = std::min(changed.offsetsValid, fromRow);
    // The flag keeps a section from entering the list twice.
    if (!changed.stale) {
        changed.stale = true;
        stale_.push_back(section);
    }
    topsValid_ = std::min(topsValid_, section + 1);
    dirty_ = true;
}

int64_t TableViewGeometry::numberOfRowsInSection(int64_t section) const {
    if (section < 0 || section >= numberOfSections()) return 0;
    return static_cast<int64_t>(sections_[static_cast<size_t>(section)].rowHeights.size());
}

std::vector<int64_t> TableViewGeometry::rowCounts() const {
    std::vector<int64_t> counts;
    counts.reserve(sections_.size());
    for (const Section& section : sections_)
        counts.push_back(static_cast<int64_t>(section.rowHeights.size()));
    return counts;
}

bool TableViewGeometry::contains(const IndexPath& indexPath) const {
    return indexPath.row >= 0 && indexPath.row < numberOfRowsInSection(indexPath.section);
}

// Resumes at the first offset that no longer holds. Header 20 and rows of 44, 44 and 60 give
// offsets 20, 64 and 108; raising the middle row to 50 leaves two good, and the third becomes 64 +
// 50 = 114.
void TableViewGeometry::refresh(const Section& section) const {
    section.stale = false;
    const size_t rows = section.rowHeights.size();
    section.rowOffsets.resize(rows);
    size_t r = std::min(section.offsetsValid, rows);
    double y =
        r == 0 ? section.headerHeight : section.rowOffsets[r - 1] + section.rowHeights[r - 1];
    for (; r < rows; ++r) {
        section.rowOffsets[r] = y;
        y += section.rowHeights[r];
    }
    section.offsetsValid = rows;
    section.height = y + section.footerHeight;
}

void TableViewGeometry::update() const {
    if (!dirty_) return;
    dirty_ = false;
    for (size_t s : stale_)
        refresh(sections_[s]);
    stale_.clear();
    const size_t count = sections_.size();
    sectionTops_.resize(count);
    size_t s = std::min(topsValid_, count);
    double y = s == 0 ? tableHeaderHeight_ : sectionTops_[s - 1] + sections_[s - 1].height;
    for (; s < count; ++s) {
        sectionTops_[s] = y;
        y += sections_[s].height;
    }
    topsValid_ = count;
    sectionsBottom_ = y;
}

// With tops 0, 100 and 250, a `y` of 120 gives section 1 and a `y` of 100 gives section 0, whose
// parts the callers then filter by their own overlap test. Reads `sectionTops_` as it is, so
// callers run update() first.
size_t TableViewGeometry::firstSectionReaching(double y) const {
    const auto first = std::lower_bound(sectionTops_.begin(), sectionTops_.end(), y);
    return first == sectionTops_.begin() ? 0
                                         : static_cast<size_t>(first - sectionTops_.begin()) - 1;
}

Rect TableViewGeometry::rectForRow(const IndexPath& indexPath, double width) const {
    if (!contains(indexPath)) return Rect::zero();
    update();
    const auto s = static_cast<size_t>(indexPath.section);
    const auto r = static_cast<size_t>(indexPath.row);
    return {0, sectionTops_[s] + sections_[s].rowOffsets[r], width, sections_[s].rowHeights[r]};
}

Rect TableViewGeometry::rectForHeaderInSection(int64_t section, double width) const {
    if (section < 0 || section >= numberOfSections()) return Rect::zero();
    update();
    const auto s = static_cast<size_t>(section);
    return {0, sectionTops_[s], width, sections_[s].headerHeight};
}

Rect TableViewGeometry::rectForFooterInSection(int64_t section, double width) const {
    if (section < 0 || section >= numberOfSections()) return Rect::zero();
    update();
    const auto s = static_cast<size_t>(section);
    const double bottom = sectionTops_[s] + sections_[s].height;
    return {0, bottom - sections_[s].footerHeight, width, sections_[s].footerHeight};
}

double TableViewGeometry::tableFooterTop() const {
    update();
    return sectionsBottom_;
}

double TableViewGeometry::contentHeight() const {
    update();
    return sectionsBottom_ + tableFooterHeight_;
}

std::vector<IndexPath> TableViewGeometry::rowsInRange(double top, double bottom) const {
    update();
    std::vector<IndexPath> rows;
    for (size_t s = firstSectionReaching(top); s < sections_.size() && sectionTops_[s] < bottom;
         ++s) {
        const double base = sectionTops_[s];
        const auto& offsets = sections_[s].rowOffsets;
        const auto& heights = sections_[s].rowHeights;
        // Only the last row that starts above the range can reach into it.
        const auto first =
            std::lower_bound(offsets.begin(), offsets.end(), top,
                             [base](double offset, double y) { return base + offset < y; });
        size_t r = first == offsets.begin() ? 0 : static_cast<size_t>(first - offsets.begin()) - 1;
        for (; r < offsets.size() && base + offsets[r] < bottom; ++r) {
            if (reaches(base + offsets[r], heights[r], top, bottom))
                rows.push_back({static_cast<int64_t>(s), static_cast<int64_t>(r)});
        }
    }
    return rows;
}

std::vector<int64_t> TableViewGeometry::headersInRange(double top, double bottom) const {
    update();
    std::vector<int64_t> headers;
    for (size_t s = firstSectionReaching(top); s < sections_.size() && sectionTops_[s] < bottom;
         ++s) {
        const double height = sections_[s].headerHeight;
        if (height > 0 && reaches(sectionTops_[s], height, top, bottom))
            headers.push_back(static_cast<int64_t>(s));
    }
    return headers;
}

std::vector<int64_t> TableViewGeometry::footersInRange(double top, double bottom) const {
    update();
    std::vector<int64_t> footers;
    for (size_t s = firstSectionReaching(top); s < sections_.size() && sectionTops_[s] < bottom;
         ++s) {
        // Only the vertical extent matters here, so the width is 0.
        const Rect rect = rectForFooterInSection(static_cast<int64_t>(s), 0);
        if (rect.size.height > 0 && reaches(rect.origin.y, rect.size.height, top, bottom))
            footers.push_back(static_cast<int64_t>(s));
    }
    return footers;
}

std::optional<IndexPath> TableViewGeometry::rowAtY(double y) const {
    // The one-unit range may also catch a row that starts just below `y` or one of no height; the
    // check against the row's own extent drops both.
    for (const IndexPath& path : rowsInRange(y, y + 1)) {
        const Rect rect = rectForRow(path, 1);
        if (y >= rect.minY() && y < rect.maxY()) return path;
    }
    return std::nullopt;
}

} // namespace platform
