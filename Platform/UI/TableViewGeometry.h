#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/Rect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Where the parts of a table view lie, top to bottom: the table header view, then per section
// its header, rows and footer, then the table footer view. Positions are recomputed lazily after
// a height changes.
class TableViewGeometry {
public:
    struct Section {
        double headerHeight = 0;
        double footerHeight = 0;
        std::vector<double> rowHeights;
    };

    void setSections(std::vector<Section> sections);
    void setTableHeaderHeight(double height);
    void setTableFooterHeight(double height);
    void setRowHeight(const IndexPath& indexPath, double height);

    const std::vector<Section>& sections() const { return sections_; }
    int64_t numberOfSections() const { return static_cast<int64_t>(sections_.size()); }
    int64_t numberOfRowsInSection(int64_t section) const;
    std::vector<int64_t> rowCounts() const;
    bool contains(const IndexPath& indexPath) const;

    Rect rectForRow(const IndexPath& indexPath, double width) const;
    Rect rectForHeaderInSection(int64_t section, double width) const;
    Rect rectForFooterInSection(int64_t section, double width) const;
    double tableFooterTop() const;
    double contentHeight() const;

    // Rows, section headers and section footers that reach into [top, bottom), in order. A row
    // of no height counts when its top lies in the range.
    std::vector<IndexPath> rowsInRange(double top, double bottom) const;
    std::vector<int64_t> headersInRange(double top, double bottom) const;
    std::vector<int64_t> footersInRange(double top, double bottom) const;
    std::optional<IndexPath> rowAtY(double y) const;

private:
    void update() const;

    std::vector<Section> sections_;
    double tableHeaderHeight_ = 0;
    double tableFooterHeight_ = 0;
    // Derived: the top of each section and, per section, the tops of its rows.
    mutable bool dirty_ = true;
    mutable std::vector<double> sectionTops_;
    mutable std::vector<std::vector<double>> rowTops_;
    mutable double sectionsBottom_ = 0;
};

} // namespace platform
