#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/Rect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Where the parts of a table view lie, top to bottom: the table header view, then per section
// its header, rows and footer, then the table footer view. Positions are recomputed lazily after
// a height changes, and only from the change on: each section keeps its rows' offsets from its own
// top, so a change costs the rows of its section and one addition per section below it.
class TableViewGeometry {
public:
    // `counts` rows per section, every height 0; where `keptFrom[s]` names a current section,
    // section `s` is that one with all its heights.
    void setSections(const std::vector<int64_t>& counts,
                     const std::vector<std::optional<int64_t>>& keptFrom = {});
    void setTableHeaderHeight(double height);
    void setTableFooterHeight(double height);
    void setHeaderHeight(int64_t section, double height);
    void setFooterHeight(int64_t section, double height);
    void setRowHeight(const IndexPath& indexPath, double height);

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
    struct Section {
        double headerHeight = 0;
        double footerHeight = 0;
        std::vector<double> rowHeights;
        // Derived: each row's top from the section's top, good for the first `offsetsValid` rows,
        // and the height of the whole section.
        mutable std::vector<double> rowOffsets;
        mutable size_t offsetsValid = 0;
        mutable double height = 0;
        mutable bool stale = true;
    };

    // The offsets from `fromRow` on and the height of the section are stale.
    void sectionChanged(size_t section, size_t fromRow);
    void refresh(const Section& section) const;
    void update() const;
    // The first section that may reach down to `y`.
    size_t firstSectionReaching(double y) const;

    std::vector<Section> sections_;
    double tableHeaderHeight_ = 0;
    double tableFooterHeight_ = 0;
    // Derived: the top of each section, good for the first `topsValid_`, and the sections whose
    // offsets or height are stale.
    mutable bool dirty_ = true;
    mutable std::vector<double> sectionTops_;
    mutable size_t topsValid_ = 0;
    mutable std::vector<size_t> stale_;
    mutable double sectionsBottom_ = 0;
};

} // namespace platform
