#include "Platform/UI/TableViewGeometry.h"

#include <algorithm>

namespace platform {

namespace {

bool reaches(double top, double height, double from, double to) {
    if (height <= 0) return top >= from && top < to;
    return top < to && top + height > from;
}

} // namespace

void TableViewGeometry::setSections(std::vector<Section> sections) {
    sections_ = std::move(sections);
    dirty_ = true;
}

void TableViewGeometry::setTableHeaderHeight(double height) {
    tableHeaderHeight_ = height;
    dirty_ = true;
}

void TableViewGeometry::setTableFooterHeight(double height) {
    tableFooterHeight_ = height;
    dirty_ = true;
}

void TableViewGeometry::setRowHeight(const IndexPath& indexPath, double height) {
    if (!contains(indexPath)) return;
    sections_[static_cast<size_t>(indexPath.section)]
        .rowHeights[static_cast<size_t>(indexPath.row)] = height;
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

void TableViewGeometry::update() const {
    if (!dirty_) return;
    dirty_ = false;
    sectionTops_.resize(sections_.size());
    rowTops_.resize(sections_.size());
    double y = tableHeaderHeight_;
    for (size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        sectionTops_[s] = y;
        y += section.headerHeight;
        auto& tops = rowTops_[s];
        tops.resize(section.rowHeights.size());
        for (size_t r = 0; r < section.rowHeights.size(); ++r) {
            tops[r] = y;
            y += section.rowHeights[r];
        }
        y += section.footerHeight;
    }
    sectionsBottom_ = y;
}

Rect TableViewGeometry::rectForRow(const IndexPath& indexPath, double width) const {
    if (!contains(indexPath)) return Rect::zero();
    update();
    const auto s = static_cast<size_t>(indexPath.section);
    const auto r = static_cast<size_t>(indexPath.row);
    return {0, rowTops_[s][r], width, sections_[s].rowHeights[r]};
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
    const double bottom = s + 1 < sections_.size() ? sectionTops_[s + 1] : sectionsBottom_;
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
    for (size_t s = 0; s < sections_.size(); ++s) {
        const auto& tops = rowTops_[s];
        const auto& heights = sections_[s].rowHeights;
        if (tops.empty() || tops.front() >= bottom) continue;
        if (tops.back() + heights.back() < top) continue;
        // Only the last row that starts above the range can reach into it.
        auto first = std::lower_bound(tops.begin(), tops.end(), top);
        size_t r = first == tops.begin() ? 0 : static_cast<size_t>(first - tops.begin()) - 1;
        for (; r < tops.size() && tops[r] < bottom; ++r) {
            if (reaches(tops[r], heights[r], top, bottom))
                rows.push_back({static_cast<int64_t>(s), static_cast<int64_t>(r)});
        }
    }
    return rows;
}

std::vector<int64_t> TableViewGeometry::headersInRange(double top, double bottom) const {
    update();
    std::vector<int64_t> headers;
    for (size_t s = 0; s < sections_.size(); ++s) {
        const double height = sections_[s].headerHeight;
        if (height > 0 && reaches(sectionTops_[s], height, top, bottom))
            headers.push_back(static_cast<int64_t>(s));
    }
    return headers;
}

std::vector<int64_t> TableViewGeometry::footersInRange(double top, double bottom) const {
    std::vector<int64_t> footers;
    for (size_t s = 0; s < sections_.size(); ++s) {
        const Rect rect = rectForFooterInSection(static_cast<int64_t>(s), 0);
        if (rect.size.height > 0 && reaches(rect.origin.y, rect.size.height, top, bottom))
            footers.push_back(static_cast<int64_t>(s));
    }
    return footers;
}

std::optional<IndexPath> TableViewGeometry::rowAtY(double y) const {
    for (const IndexPath& path : rowsInRange(y, y + 1)) {
        const Rect rect = rectForRow(path, 1);
        if (y >= rect.minY() && y < rect.maxY()) return path;
    }
    return std::nullopt;
}

} // namespace platform
