/*
 * Shows a scrolling list of rows grouped in sections, holding cells for the rows in view and
 * recycling those that leave. Counts and heights come from the data source and delegate on first
 * need and are kept in geometry_, which layout uses to pick and place what is in range. Edits are
 * recorded between beginUpdates and endUpdates; the outermost end compares old and new counts
 * through a ListUpdateMapping, then carries cells, selection and known heights to their new
 * places. For that the old counts must be loaded before the data changes.
 */
#include "Platform/UI/TableView.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/InconsistencyException.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ListUpdateMapping.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TableViewSwipeToDelete.h"
#include "Platform/UI/Touch.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Estimated rows measured in one layout pass before it gives up settling.
constexpr int kMaxMeasurePasses = 16;

// Turns NaN, infinite and negative answers into 0, so one bad height cannot spoil the sums in the
// geometry: 44.5 stays 44.5, -1 becomes 0.
double validHeight(double height) {
    return std::isfinite(height) && height > 0 ? height : 0;
}

} // namespace

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {
    setAlwaysBounceVertical(true);
}

TableView::~TableView() = default;

// Held weakly, so the table does not keep its source alive. Nothing is asked here; the cells go
// now and the new source is asked at the next ensureLoaded.
void TableView::setDataSource(std::weak_ptr<TableViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    invalidateData();
}

void TableView::setDelegate(std::weak_ptr<TableViewDelegate> delegate) {
    delegate_ = delegate;
    // One object serves both roles: the locked pointer converts to the scroll view's delegate
    // type. If it has already expired, the scroll view gets an empty pointer too.
    ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate_.lock()));
    invalidateData();
}

// Drops what was built from the old data but leaves geometry_ as it is: with loaded_ false, the
// next ensureLoaded replaces it. Selection is lost too.
void TableView::invalidateData() {
    if (swipeToDelete_) swipeToDelete_->hide();
    discardAllCells();
    selection_.clear();
    loaded_ = false;
    setNeedsLayout();
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_) addSubview(tableHeaderView_);
    // The height is taken from the view's own frame, and a missing view counts as 0. The content
    // size waits until the table is loaded, as geometry_ does not yet describe the current data
    // before that.
    geometry_.setTableHeaderHeight(tableHeaderView_ ? tableHeaderView_->frame().size.height : 0);
    if (loaded_) setContentSize({bounds().size.width, geometry_.contentHeight()});
    setNeedsLayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    if (tableFooterView_) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    geometry_.setTableFooterHeight(tableFooterView_ ? tableFooterView_->frame().size.height : 0);
    if (loaded_) setContentSize({bounds().size.width, geometry_.contentHeight()});
    setNeedsLayout();
}

void TableView::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    // Index 0 puts it behind all the other subviews; orderSubviews keeps it there on later
    // layouts.
    if (backgroundView_) insertSubviewAtIndex(backgroundView_, 0);
    setNeedsLayout();
}

void TableView::setEditingAnimated(bool editing, bool animated) {
    QV_ASSERT_MAIN_THREAD();
    if (editing == editing_) return;
    editing_ = editing;
    if (swipeToDelete_) swipeToDelete_->hide();
    // Looped over as a copy, because updateDeleteControl calls the data source, which may change
    // visibleCells_ meanwhile. The copy also keeps the cells alive.
    const auto cells = visibleCells_;
    for (const auto& [path, cell] : cells) {
        cell->setEditingAnimated(editing, animated);
        updateDeleteControl(path, *cell);
    }
    setNeedsLayout();
}

// A second registration under the same identifier replaces the first. Cells already in the reuse
// queue are not touched.
void TableView::registerClassForCellReuseIdentifier(CellFactory factory,
                                                    const std::string& identifier) {
    registrations_[identifier] = std::move(factory);
}

// Prefers a recycled cell over a new one. prepareForReuse runs on recycled cells alone, since a
// cell fresh from the factory has no old row to forget. With an empty queue and no registration
// the result is null.
std::shared_ptr<TableViewCell>
TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    QV_ASSERT_MAIN_THREAD();
    if (auto cell = reuseQueue_.dequeue(identifier)) {
        cell->prepareForReuse();
        return cell;
    }
    auto it = registrations_.find(identifier);
    if (it == registrations_.end()) return nullptr;
    return it->second(identifier);
}

// The strict variant: it throws where the other one returns null, so the caller always gets a
// cell. The index path plays no part in the choice.
std::shared_ptr<TableViewCell>
TableView::dequeueReusableCellWithIdentifierForIndexPath(const std::string& identifier,
                                                         const IndexPath&) {
    // An identifier without a factory still passes while a cell with that identifier waits in the
    // queue.
    if (!registrations_.contains(identifier) && reuseQueue_.count(identifier) == 0)
        throw InconsistencyException("unable to dequeue a cell with identifier " + identifier +
                                     " - a class must be registered for the identifier");
    auto cell = dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        throw InconsistencyException("the class registered for identifier " + identifier +
                                     " made no cell");
    return cell;
}

int64_t TableView::askNumberOfSections() {
    auto source = dataSource();
    return source ? std::max<int64_t>(0, source->numberOfSectionsInTableView(*this)) : 0;
}

// Asks for the section count first, then for each section's rows. Negative answers count as 0, so
// two sections answering 3 and -1 give {3, 0}; without a source the list is empty.
std::vector<int64_t> TableView::askRowCounts() {
    std::vector<int64_t> counts(static_cast<size_t>(askNumberOfSections()));
    auto source = dataSource();
    for (size_t s = 0; s < counts.size() && source; ++s)
        counts[s] = std::max<int64_t>(0, source->tableViewNumberOfRowsInSection(*this, int64_t(s)));
    return counts;
}

// The fallback rowHeight_ applies when there is no delegate or it gives no answer. An answer of 0
// is an answer and stays 0.
double TableView::askRowHeight(const IndexPath& indexPath) {
    auto d = delegate();
    const auto answer = d ? d->tableViewHeightForRowAtIndexPath(*this, indexPath) : std::nullopt;
    return validHeight(answer.value_or(rowHeight_));
}

// The delegate's height wins, even if it is 0. Otherwise a title from the data source makes room
// of the default height, and no title means 0. A header view alone, with neither height nor title,
// gets no room.
double TableView::askHeaderHeight(int64_t section) {
    if (auto d = delegate()) {
        if (auto height = d->tableViewHeightForHeaderInSection(*this, section))
            return validHeight(*height);
    }
    auto source = dataSource();
    return source && source->tableViewTitleForHeaderInSection(*this, section) ? sectionHeaderHeight_
                                                                              : 0;
}

// Follows the same order as askHeaderHeight: delegate's height, then the default if there is a
// title, then 0.
double TableView::askFooterHeight(int64_t section) {
    if (auto d = delegate()) {
        if (auto height = d->tableViewHeightForFooterInSection(*this, section))
            return validHeight(*height);
    }
    auto source = dataSource();
    return source && source->tableViewTitleForFooterInSection(*this, section) ? sectionFooterHeight_
                                                                              : 0;
}

void TableView::ensureLoaded() {
    if (loaded_) return;
    // Set before loading, so a data source or delegate that queries the table while it is being
    // asked does not start a second load.
    loaded_ = true;
    loadGeometry(askRowCounts());
}

// Rebuilds counts and heights. Without a mapping every section is asked afresh. With one, a new
// section is either carried over whole or rebuilt row by row, reusing the heights of rows that
// stayed. The old geometry and measured flags must be read before they are replaced, which fixes
// the order of the steps below.
void TableView::loadGeometry(const std::vector<int64_t>& counts, const ListUpdateMapping* stayed) {
    const bool estimating = estimatedRowHeight_ > 0;
    // The sections above a batch's first change keep everything and are not looked at; below it,
    // a section that stayed whole keeps its heights as they were, and only the rows of the
    // sections a batch changed are looked at one by one, so a batch costs the same at any length.
    auto first = static_cast<size_t>(stayed ? stayed->leadingUnchangedSections() : 0);
    // With estimates on, measured_ needs an entry for each section skipped here. If it is shorter,
    // for instance because estimating was just switched on, the skipped part shrinks to fit.
    // Without estimates it is kept empty, which measureVisibleRows takes as nothing to measure.
    if (estimating)
        first = std::min(first, measured_.size());
    else
        measured_.clear();
    // For each new section, the old section whose heights it takes over; an empty entry means the
    // section is rebuilt below.
    std::vector<std::optional<int64_t>> wholeFrom(counts.size());
    for (size_t s = 0; s < first; ++s)
        wholeFrom[s] = static_cast<int64_t>(s);
    // Indexed by old section number minus first, and sized from the old section count, which
    // geometry_ still holds at this point.
    std::vector<char> carriedWhole(static_cast<size_t>(geometry_.numberOfSections()) - first,
                                   false);
    if (stayed) {
        for (size_t s = first; s < counts.size(); ++s) {
            auto& from = wholeFrom[s];
            from = stayed->unchangedSourceOfSection(static_cast<int64_t>(s));
            if (from) carriedWhole[static_cast<size_t>(*from) - first] = true;
        }
    }
    // The heights of the other rows that stayed, and whether each was measured, at their new
    // places.
    struct Known {
        double height;
        bool measured;
    };
    // Keyed by new section, with one slot per new row. If row 1 of three is deleted, old row 0
    // fills slot 0 and old row 2 fills slot 1. A slot left empty has its height asked for or
    // estimated later.
    std::map<size_t, std::vector<std::optional<Known>>> known;
    if (stayed) {
        for (size_t s = first; s < counts.size(); ++s) {
            if (!wholeFrom[s]) known[s].resize(static_cast<size_t>(counts[s]));
        }
        const double width = bounds().size.width;
        for (size_t s = first; s < first + carriedWhole.size(); ++s) {
            // These heights travel with the whole section in setSections, so copying them row by
            // row would be wasted work.
            if (carriedWhole[s - first]) continue;
            const int64_t rows = geometry_.numberOfRowsInSection(static_cast<int64_t>(s));
            for (int64_t r = 0; r < rows; ++r) {
                const IndexPath path{static_cast<int64_t>(s), r};
                const auto to = stayed->indexPathAfterUpdate(path);
                if (!to) continue;
                // The checks give false where there is no flag for the row, as when measured_ is
                // empty because estimating was off.
                const bool measured = s < measured_.size() &&
                                      static_cast<size_t>(r) < measured_[s].size() &&
                                      measured_[s][static_cast<size_t>(r)];
                known[static_cast<size_t>(to->section)][static_cast<size_t>(to->row)] =
                    Known{geometry_.rectForRow(path, width).size.height, measured};
            }
        }
    }
    // Whether the rows from the first section on were measured.
    std::vector<std::vector<bool>> oldMeasured;
    // The old flags are moved aside, indexed by old section minus first, and measured_ is cut to
    // the skipped sections. The loop below can then append one entry per section and stay in step
    // with s.
    if (measured_.size() > first) {
        oldMeasured.assign(
            std::make_move_iterator(measured_.begin() + static_cast<std::ptrdiff_t>(first)),
            std::make_move_iterator(measured_.end()));
        measured_.resize(first);
    }
    // The counts are answered from here on, also while the heights are being asked.
    geometry_.setSections(counts, wholeFrom);
    auto d = delegate();
    for (size_t s = first; s < counts.size(); ++s) {
        const auto section = static_cast<int64_t>(s);
        if (const auto& from = wholeFrom[s]) {
            if (estimating) {
                const auto old = static_cast<size_t>(*from) - first;
                // Old flags fit only if they cover the same number of rows. Otherwise the section
                // starts as unmeasured and its rows are measured when they come into view.
                const bool sameRows = old < oldMeasured.size() &&
                                      oldMeasured[old].size() == static_cast<size_t>(counts[s]);
                measured_.push_back(sameRows
                                        ? std::move(oldMeasured[old])
                                        : std::vector<bool>(static_cast<size_t>(counts[s]), false));
            }
            continue;
        }
        geometry_.setHeaderHeight(section, askHeaderHeight(section));
        // Appended before the row loop, which writes to measured_[s].
        if (estimating) measured_.emplace_back(static_cast<size_t>(counts[s]), false);
        const auto found = known.find(s);
        for (int64_t r = 0; r < counts[s]; ++r) {
            const IndexPath path{section, r};
            const auto row = static_cast<size_t>(r);
            // A height known from before wins, along with its measured flag. Next comes an
            // estimate, which leaves the flag false so the real height is asked for later. Without
            // estimating, the real height is asked for right away.
            double height;
            if (found != known.end() && found->second[row]) {
                height = found->second[row]->height;
                if (estimating) measured_[s][row] = found->second[row]->measured;
            } else if (estimating) {
                const auto estimate =
                    d ? d->tableViewEstimatedHeightForRowAtIndexPath(*this, path) : std::nullopt;
                height = validHeight(estimate.value_or(estimatedRowHeight_));
            } else {
                height = askRowHeight(path);
            }
            geometry_.setRowHeight(path, height);
        }
        geometry_.setFooterHeight(section, askFooterHeight(section));
    }
    // Remembered so that layoutSubviews and applyUpdates can tell when heights were asked for at
    // another width.
    laidOutWidth_ = bounds().size.width;
    setContentSize({laidOutWidth_, geometry_.contentHeight()});
}

// Swaps estimates for real heights in the given range. That moves the rows below, so other rows
// may enter it and another pass is needed. With estimates of 100, real heights of 50 and a range
// of 0 to 300, the first pass measures rows 0 to 2, which then end at 150, and the second measures
// rows 3 and 4.
void TableView::measureVisibleRows(double top, double bottom) {
    if (measured_.empty()) return;
    for (int pass = 0; pass < kMaxMeasurePasses; ++pass) {
        bool measuredAny = false;
        for (const IndexPath& path : geometry_.rowsInRange(top, bottom)) {
            auto& section = measured_[static_cast<size_t>(path.section)];
            if (section[static_cast<size_t>(path.row)]) continue;
            // Marked before the delegate is asked, so each row is asked for at most once per load,
            // and a pass that finds no unmarked row ends the loop.
            section[static_cast<size_t>(path.row)] = true;
            geometry_.setRowHeight(path, askRowHeight(path));
            measuredAny = true;
        }
        if (!measuredAny) return;
    }
}

void TableView::reloadData() {
    QV_ASSERT_MAIN_THREAD();
    // Inside a batch the reload is only noted, and the outermost endUpdates carries it out.
    // Reloading now would replace the old counts that the batch is compared against.
    if (updateDepth_ > 0) {
        reloadRequested_ = true;
        return;
    }
    invalidateData();
    // Counts and heights are fresh when this returns; the cells follow at the next layout.
    ensureLoaded();
}

// An insert has just an after path, a delete or reload just a before path, and a move has both. A
// row of IndexPath::kNotFound makes the entry stand for a whole section.
void TableView::record(ListUpdateAction action, std::optional<IndexPath> before,
                       std::optional<IndexPath> after, TableViewRowAnimation animation) {
    pendingUpdates_.push_back({{action, before, after}, animation});
}

// Like the other edit methods, this opens and closes its own batch. Called alone it is applied at
// once; inside an outer batch the depth stays above 0 and it only adds entries.
void TableView::reloadRowsAtIndexPathsWithRowAnimation(const std::vector<IndexPath>& indexPaths,
                                                       TableViewRowAnimation animation) {
    beginUpdates();
    for (const IndexPath& path : indexPaths)
        record(ListUpdateAction::Reload, path, std::nullopt, animation);
    endUpdates();
}

void TableView::reloadSectionsWithRowAnimation(const IndexSet& sections,
                                               TableViewRowAnimation animation) {
    beginUpdates();
    for (int64_t section : sections)
        record(ListUpdateAction::Reload, IndexPath{section, IndexPath::kNotFound}, std::nullopt,
               animation);
    endUpdates();
}

void TableView::insertRowsAtIndexPathsWithRowAnimation(const std::vector<IndexPath>& indexPaths,
                                                       TableViewRowAnimation animation) {
    beginUpdates();
    for (const IndexPath& path : indexPaths)
        record(ListUpdateAction::Insert, std::nullopt, path, animation);
    endUpdates();
}

void TableView::deleteRowsAtIndexPathsWithRowAnimation(const std::vector<IndexPath>& indexPaths,
                                                       TableViewRowAnimation animation) {
    beginUpdates();
    for (const IndexPath& path : indexPaths)
        record(ListUpdateAction::Delete, path, std::nullopt, animation);
    endUpdates();
}

// Moves take no animation from the caller and are recorded as Automatic.
void TableView::moveRowAtIndexPathToIndexPath(const IndexPath& indexPath,
                                              const IndexPath& newIndexPath) {
    beginUpdates();
    record(ListUpdateAction::Move, indexPath, newIndexPath, TableViewRowAnimation::Automatic);
    endUpdates();
}

void TableView::insertSectionsWithRowAnimation(const IndexSet& sections,
                                               TableViewRowAnimation animation) {
    beginUpdates();
    for (int64_t section : sections)
        record(ListUpdateAction::Insert, std::nullopt, IndexPath{section, IndexPath::kNotFound},
               animation);
    endUpdates();
}

void TableView::deleteSectionsWithRowAnimation(const IndexSet& sections,
                                               TableViewRowAnimation animation) {
    beginUpdates();
    for (int64_t section : sections)
        record(ListUpdateAction::Delete, IndexPath{section, IndexPath::kNotFound}, std::nullopt,
               animation);
    endUpdates();
}

void TableView::moveSectionToSection(int64_t section, int64_t newSection) {
    beginUpdates();
    record(ListUpdateAction::Move, IndexPath{section, IndexPath::kNotFound},
           IndexPath{newSection, IndexPath::kNotFound}, TableViewRowAnimation::Automatic);
    endUpdates();
}

void TableView::beginUpdates() {
    QV_ASSERT_MAIN_THREAD();
    // Only the outermost call loads. It has to happen before the caller changes its data, so that
    // geometry_ holds the old counts: with 3 rows loaded here and one added inside the batch,
    // endUpdates finds 3 before and 4 after.
    if (updateDepth_++ == 0) ensureLoaded();
}

void TableView::endUpdates() {
    QV_ASSERT_MAIN_THREAD();
    // An end without a begin is ignored, which keeps the depth from falling below 0.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ > 0) return;
    // The pending state is taken out and reset before anything is applied, so a batch that a
    // callback opens during applyUpdates starts empty.
    auto updates = std::move(pendingUpdates_);
    pendingUpdates_.clear();
    const bool reload = reloadRequested_;
    reloadRequested_ = false;
    applyUpdates(std::move(updates), reload);
}

void TableView::performBatchUpdates(const std::function<void()>& updates,
                                    std::function<void(bool)> completion) {
    beginUpdates();
    if (updates) updates();
    endUpdates();
    // The completion is queued on the main queue, so it runs after this method has returned, and
    // it is always passed true.
    if (completion)
        DispatchQueue::main()->async([completion = std::move(completion)] { completion(true); });
}

// Works in a fixed order: read both sets of counts, build the mapping, move cells, selection and
// section views, then load the new geometry and lay out. Layout must come last, as it makes cells
// for the rows in range that have none.
void TableView::applyUpdates(std::vector<TableViewUpdate> updates, bool reload) {
    // Holds the table alive until the end, since a delegate or data source called below may drop
    // the last outside reference.
    auto self = weak_from_this().lock();
    // The rows move: an open Delete button would name another row.
    if (swipeToDelete_) swipeToDelete_->hide();
    // geometry_ keeps the old counts until loadGeometry runs, while the data source already
    // answers with the new ones.
    const std::vector<int64_t> oldCounts = geometry_.rowCounts();
    const std::vector<int64_t> newCounts = askRowCounts();
    std::vector<ListUpdateItem> items;
    items.reserve(updates.size());
    for (const TableViewUpdate& update : updates)
        items.push_back(update.item);
    const ListUpdateMapping mapping({"table view", "row"}, oldCounts, newCounts, items);
    lastUpdates_ = std::move(updates);

    // A requested reload outweighs the recorded edits: no cell or selection is carried over, and
    // the heights are all asked for again.
    if (reload) {
        discardAllCells();
        selection_.clear();
    } else {
        std::vector<std::pair<IndexPath, std::shared_ptr<TableViewCell>>> gone;
        // Cells that stay are kept as objects under their new paths. Those left over arrive in
        // gone and are discarded like cells scrolled out of view.
        visibleCells_ = mapping.cellsAfterUpdate(visibleCells_, gone);
        for (const auto& [path, cell] : gone)
            discardCell(path, cell);
        selection_ = mapping.selectionAfterUpdate(selection_);
        for (auto* views : {&headerViews_, &footerViews_}) {
            // Built as a second map because shifting keys in place could overwrite a neighbour:
            // when a section is inserted at the top, 0 becomes 1 while 1 becomes 2. A deleted or
            // reloaded section loses its view, and layoutSupplementary makes a new one if needed.
            std::map<int64_t, std::shared_ptr<View>> remapped;
            for (const auto& [section, view] : *views) {
                const auto moved = mapping.sectionAfterUpdate(section);
                if (moved && !mapping.isSectionReloaded(section))
                    remapped[*moved] = view;
                else if (view)
                    view->removeFromSuperview();
            }
            *views = std::move(remapped);
        }
    }
    // A batch with no change is how a screen asks for every height again; the width may have
    // changed since the heights were asked.
    const bool keepHeights =
        !reload && !lastUpdates_.empty() && laidOutWidth_ == bounds().size.width;
    loadGeometry(newCounts, keepHeights ? &mapping : nullptr);
    setNeedsLayout();
    // Lays out at once, so the caller can find the cells of new visible rows as soon as the batch
    // ends.
    layoutIfNeeded();
}

// The caller takes the cell out of visibleCells_ first. A cell without a reuse identifier is not
// queued. The delegate hears of it last, when the cell has already left the table.
void TableView::discardCell(const IndexPath& indexPath,
                            const std::shared_ptr<TableViewCell>& cell) {
    cell->removeFromSuperview();
    if (!cell->reuseIdentifier().empty()) reuseQueue_.enqueue(cell->reuseIdentifier(), cell);
    if (auto d = delegate())
        d->tableViewDidEndDisplayingCellForRowAtIndexPath(*this, cell, indexPath);
}

void TableView::discardAllCells() {
    // Moved out before the delegate is called, so it sees no visible cells if it asks. The clear()
    // is needed because a moved-from map is not guaranteed to be empty.
    const auto cells = std::move(visibleCells_);
    visibleCells_.clear();
    for (const auto& [path, cell] : cells)
        discardCell(path, cell);
    for (auto* views : {&headerViews_, &footerViews_}) {
        for (const auto& [section, view] : *views) {
            if (view) view->removeFromSuperview();
        }
        views->clear();
    }
}

// Works before the first layout too, as it loads on demand; the data source may therefore be
// called from here.
int64_t TableView::numberOfSections() {
    ensureLoaded();
    return geometry_.numberOfSections();
}

int64_t TableView::numberOfRowsInSection(int64_t section) {
    ensureLoaded();
    return geometry_.numberOfRowsInSection(section);
}

// With estimated heights, the position rests on estimates for the rows not yet measured, so it can
// shift as the table scrolls.
Rect TableView::rectForRowAtIndexPath(const IndexPath& indexPath) {
    ensureLoaded();
    return geometry_.rectForRow(indexPath, bounds().size.width);
}

Rect TableView::rectForHeaderInSection(int64_t section) {
    ensureLoaded();
    return geometry_.rectForHeaderInSection(section, bounds().size.width);
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
    ensureLoaded();
    // The right edge does not count: at a width of 320, x = 319.9 can hit a row and x = 320
    // cannot.
    if (point.x < 0 || point.x >= bounds().size.width) return std::nullopt;
    return geometry_.rowAtY(point.y);
}

// Looks among the visible cells and never makes one, so a row out of view gives null.
std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(const IndexPath& indexPath) const {
    auto it = visibleCells_.find(indexPath);
    return it == visibleCells_.end() ? nullptr : it->second;
}

// Compares by identity in a linear search, which stays short because the map holds just the cells
// in view.
std::optional<IndexPath>
TableView::indexPathForCell(const std::shared_ptr<TableViewCell>& cell) const {
    for (const auto& [path, visible] : visibleCells_) {
        if (visible == cell) return path;
    }
    return std::nullopt;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visibleCells_)
        paths.push_back(path);
    return paths;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
    std::vector<std::shared_ptr<TableViewCell>> cells;
    for (const auto& [path, cell] : visibleCells_)
        cells.push_back(cell);
    return cells;
}

// Null has two meanings here: the section's header is out of view, or the section has no header
// view.
std::shared_ptr<View> TableView::headerViewForSection(int64_t section) const {
    auto it = headerViews_.find(section);
    return it == headerViews_.end() ? nullptr : it->second;
}

std::shared_ptr<View> TableView::footerViewForSection(int64_t section) const {
    auto it = footerViews_.find(section);
    return it == footerViews_.end() ? nullptr : it->second;
}

// Finds the offset that puts the row where asked within the area left free by the content insets,
// then limits it to the scrollable range. An unknown row throws.
void TableView::scrollToRowAtIndexPathAtScrollPositionAnimated(
    const IndexPath& indexPath, TableViewScrollPosition scrollPosition, bool animated) {
    QV_ASSERT_MAIN_THREAD();
    ensureLoaded();
    if (!geometry_.contains(indexPath))
        throw InconsistencyException("attempt to scroll to invalid index path " +
                                     indexPath.describe());
    const Rect b = bounds();
    // The target row gets its real height before the offset is worked out. Width 0 will do, since
    // only the vertical edges are used.
    measureVisibleRows(geometry_.rectForRow(indexPath, 0).minY(),
                       geometry_.rectForRow(indexPath, 0).maxY());
    const Rect row = geometry_.rectForRow(indexPath, b.size.width);
    const EdgeInsets inset = contentInset();
    const double visibleTop = b.minY() + inset.top;
    const double visibleBottom = b.maxY() - inset.bottom;
    double y = b.origin.y;
    // Take a view 600 high with a top inset of 20 and a row from 1000 to 1044. Top gives 980.
    // Middle gives 1022 - 290 - 20 = 712, so the free area runs from 732 to 1312 with the row at
    // its centre. Bottom gives 444.
    switch (scrollPosition) {
    case TableViewScrollPosition::Top:
        y = row.minY() - inset.top;
        break;
    case TableViewScrollPosition::Middle:
        y = row.midY() - (b.size.height - inset.top - inset.bottom) / 2 - inset.top;
        break;
    case TableViewScrollPosition::Bottom:
        y = row.maxY() - b.size.height + inset.bottom;
        break;
    case TableViewScrollPosition::None:
        // Scrolls by the least amount and leaves a fully visible row alone. The top edge is tested
        // first, so a row that sticks out at both ends is aligned to the top.
        if (row.minY() < visibleTop)
            y = row.minY() - inset.top;
        else if (row.maxY() > visibleBottom)
            y = row.maxY() - b.size.height + inset.bottom;
        break;
    }
    // Measuring may have changed the total height, so the content size is set before the offset
    // limits are read.
    setContentSize({b.size.width, geometry_.contentHeight()});
    y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
    setContentOffsetAnimated({b.origin.x, y}, animated);
}

// selection_ is the record, and the cell merely mirrors it. Rows out of view can be selected as
// well; layoutCells passes the state on when their cell appears.
void TableView::setRowSelected(const IndexPath& indexPath, bool selected) {
    if (selected)
        selection_.insert(indexPath);
    else
        selection_.erase(indexPath);
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setSelectedAnimated(selected, false);
}

// Selection from code: unlike tapRowAtIndexPath it does not call the delegate's select and
// deselect methods. No index path clears the whole selection, and an unknown one is ignored.
void TableView::selectRowAtIndexPathAnimatedScrollPosition(
    const std::optional<IndexPath>& indexPath, bool animated,
    TableViewScrollPosition scrollPosition) {
    QV_ASSERT_MAIN_THREAD();
    ensureLoaded();
    if (indexPath && !geometry_.contains(*indexPath)) return;
    if (!indexPath || !allowsMultipleSelection_) {
        // Copied because setRowSelected erases from selection_ during the loop. An empty indexPath
        // equals no path, so in that case every row is deselected.
        const auto selection = selection_;
        for (const IndexPath& path : selection) {
            if (path != indexPath) setRowSelected(path, false);
        }
    }
    if (!indexPath) return;
    setRowSelected(*indexPath, true);
    // None means no scrolling at all here, although the scroll method itself would bring the row
    // into view for None.
    if (scrollPosition != TableViewScrollPosition::None)
        scrollToRowAtIndexPathAtScrollPositionAnimated(*indexPath, scrollPosition, animated);
}

void TableView::deselectRowAtIndexPathAnimated(const IndexPath& indexPath, bool) {
    QV_ASSERT_MAIN_THREAD();
    setRowSelected(indexPath, false);
}

// With several rows selected this is the first in the set's order, not the one picked last.
std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selection_.empty()) return std::nullopt;
    return *selection_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const {
    return {selection_.begin(), selection_.end()};
}

// Runs the full sequence of a user's tap, delegate calls included. False means the row could not
// be tapped at all; true is returned even if the delegate then refuses the selection.
bool TableView::tapRowAtIndexPath(const IndexPath& indexPath) {
    QV_ASSERT_MAIN_THREAD();
    ensureLoaded();
    if (!geometry_.contains(indexPath)) return false;
    if (!(editing_ ? allowsSelectionDuringEditing_ : allowsSelection_)) return false;
    auto self = weak_from_this().lock();
    auto d = delegate();
    if (d && !d->tableViewShouldHighlightRowAtIndexPath(*this, indexPath)) return false;
    if (auto cell = cellForRowAtIndexPath(indexPath)) {
        cell->setHighlighted(true);
        cell->setHighlighted(false);
    }
    // With multiple selection, tapping a selected row deselects it. The delegate may answer with
    // another path, which is then used instead, or with none to refuse.
    if (allowsMultipleSelection_ && selection_.contains(indexPath)) {
        const auto target = d ? d->tableViewWillDeselectRowAtIndexPath(*this, indexPath)
                              : std::optional<IndexPath>(indexPath);
        if (!target) return true;
        setRowSelected(*target, false);
        if (d) d->tableViewDidDeselectRowAtIndexPath(*this, *target);
        return true;
    }
    const auto target = d ? d->tableViewWillSelectRowAtIndexPath(*this, indexPath)
                          : std::optional<IndexPath>(indexPath);
    if (!target) return true;
    // Single selection lets go of the old rows before taking the new one, so the delegate hears
    // will-select, will-deselect, did-deselect, did-select. A row the delegate refuses to release
    // stays selected beside the new one.
    if (!allowsMultipleSelection_) {
        const auto selection = selection_;
        for (const IndexPath& previous : selection) {
            // Tapping the row that is already selected does not deselect it, yet did-select is
            // reported again.
            if (previous == *target) continue;
            const auto leaving = d ? d->tableViewWillDeselectRowAtIndexPath(*this, previous)
                                   : std::optional<IndexPath>(previous);
            if (!leaving) continue;
            setRowSelected(*leaving, false);
            if (d) d->tableViewDidDeselectRowAtIndexPath(*this, *leaving);
        }
    }
    setRowSelected(*target, true);
    if (d) d->tableViewDidSelectRowAtIndexPath(*this, *target);
    return true;
}

void TableView::touchesEnded(const Touches& touches) {
    if (touches.size() != 1) return;
    // A tap beside an open Delete button only closes it.
    if (swipeToDelete_ && swipeToDelete_->hide()) return;
    const Point point = touches.front()->locationInView(sharedView());
    auto indexPath = indexPathForRowAtPoint(point);
    if (!indexPath) return;
    // As on the device, a tap does not pick a row whose cell takes no touches.
    if (auto cell = cellForRowAtIndexPath(*indexPath); cell && !cell->isUserInteractionEnabled())
        return;
    tapRowAtIndexPath(*indexPath);
}

// The swipe helper decides about its own pan; other recognizers are left to the scroll view.
bool TableView::gestureRecognizerShouldBegin(
    const std::shared_ptr<GestureRecognizer>& gestureRecognizer) {
    if (swipeToDelete_ && gestureRecognizer == swipeToDelete_->panGestureRecognizer())
        return swipeToDelete_->shouldBegin();
    return ScrollView::gestureRecognizerShouldBegin(gestureRecognizer);
}

// Asks the data source to commit a delete and removes nothing itself: the row goes when the source
// reports the change to the table. True means the source was asked, not that the row is gone.
bool TableView::swipeToDeleteRowAtIndexPath(const IndexPath& indexPath) {
    QV_ASSERT_MAIN_THREAD();
    ensureLoaded();
    auto source = dataSource();
    if (!source || !geometry_.contains(indexPath)) return false;
    if (!source->tableViewCanEditRowAtIndexPath(*this, indexPath)) return false;
    source->tableViewCommitEditingStyleForRowAtIndexPath(*this, TableViewCellEditingStyle::Delete,
                                                         indexPath);
    return true;
}

void TableView::showDeleteConfirmationForCell(const std::shared_ptr<TableViewCell>& cell) {
    QV_ASSERT_MAIN_THREAD();
    const auto indexPath = indexPathForCell(cell);
    // swipeToDelete_ is made in the first layout, so it can still be null. A cell that is not
    // among the visible ones has no path and is ignored.
    if (!editing_ || !indexPath || !cell->showsDeleteControl() || !swipeToDelete_) return;
    swipeToDelete_->showForRow(*indexPath);
}

// The conditions are tested in order, so outside editing the data source is not asked at all. That
// matters because layoutCells calls this for each visible cell on each layout.
void TableView::updateDeleteControl(const IndexPath& indexPath, TableViewCell& cell) {
    auto source = dataSource();
    cell.setShowsDeleteControl(editing_ && source && source->implementsCommitEditingStyle() &&
                               source->tableViewCanEditRowAtIndexPath(*this, indexPath));
}

// The steps depend on each other: load, settle the heights, then place views from those heights.
// Measuring must come before the footer, the content size and the cells, as it can move all of
// them.
void TableView::layoutSubviews() {
    auto self = weak_from_this().lock();
    if (!swipeToDelete_) {
        swipeToDelete_ = TableViewSwipeToDelete::createForTable(*this);
        addGestureRecognizer(swipeToDelete_->panGestureRecognizer());
    }
    ensureLoaded();
    const Rect b = bounds();
    const double width = b.size.width;
    // Row heights may depend on the width, so a new width asks for them all again. The row counts
    // are reused and the data source is not asked for them.
    if (width != laidOutWidth_) loadGeometry(geometry_.rowCounts());
    // The bounds move with the scroll offset, so this frame keeps the background still on screen
    // while the rows scroll.
    if (backgroundView_) backgroundView_->setFrame(b);
    // Read again on each layout, since the views may have been resized after they were set, and a
    // taller header pushes every row down.
    geometry_.setTableHeaderHeight(tableHeaderView_ ? tableHeaderView_->frame().size.height : 0);
    geometry_.setTableFooterHeight(tableFooterView_ ? tableFooterView_->frame().size.height : 0);
    measureVisibleRows(b.minY(), b.maxY());
    if (tableHeaderView_)
        tableHeaderView_->setFrame({0, 0, width, tableHeaderView_->frame().size.height});
    if (tableFooterView_)
        tableFooterView_->setFrame(
            {0, geometry_.tableFooterTop(), width, tableFooterView_->frame().size.height});
    setContentSize({width, geometry_.contentHeight()});
    layoutCells(b.minY(), b.maxY(), width);
    layoutSupplementary(b.minY(), b.maxY(), width);
    orderSubviews();
    swipeToDelete_->layout();
}

// Brings the cells in line with the rows in range: cells still wanted are moved, the rest are
// discarded, and missing ones are requested from the data source.
void TableView::layoutCells(double top, double bottom, double width) {
    const std::vector<IndexPath> rows = geometry_.rowsInRange(top, bottom);
    const std::set<IndexPath> wanted(rows.begin(), rows.end());
    // Collected first and discarded after the loop, because discardCell calls the delegate, which
    // must not happen while visibleCells_ is being walked and erased.
    std::vector<std::pair<IndexPath, std::shared_ptr<TableViewCell>>> leaving;
    for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
        if (wanted.contains(it->first)) {
            it->second->setFrame(geometry_.rectForRow(it->first, width));
            updateDeleteControl(it->first, *it->second);
            ++it;
        } else {
            leaving.emplace_back(*it);
            it = visibleCells_.erase(it);
        }
    }
    // Done before new cells are requested, so that a row scrolling in can reuse the cell of a row
    // that leaves in the same pass.
    for (const auto& [path, cell] : leaving)
        discardCell(path, cell);
    auto source = dataSource();
    if (!source) return;
    for (const IndexPath& path : rows) {
        if (visibleCells_.contains(path)) continue;
        auto cell = source->tableViewCellForRowAtIndexPath(*this, path);
        if (!cell)
            throw InconsistencyException("the table view's data source must return a cell for "
                                         "row " +
                                         path.describe());
        cell->setFrame(geometry_.rectForRow(path, width));
        // A recycled cell may still show the state of its old row, so selection, highlight and
        // editing are set here for each cell that comes in.
        cell->setSelectedAnimated(selection_.contains(path), false);
        cell->setHighlightedAnimated(false, false);
        cell->setEditingAnimated(editing_, false);
        updateDeleteControl(path, *cell);
        // Stored before the delegate is told, so that it can already find the cell by its index
        // path.
        visibleCells_[path] = cell;
        if (cell->superview().get() != this) addSubview(cell);
        if (auto d = delegate()) d->tableViewWillDisplayCellForRowAtIndexPath(*this, cell, path);
    }
}

// The delegate's own view comes first, then a label with the data source's title, and null if
// there is neither.
std::shared_ptr<View> TableView::makeSectionView(int64_t section, bool header) {
    auto d = delegate();
    std::shared_ptr<View> view;
    if (d)
        view = header ? d->tableViewViewForHeaderInSection(*this, section)
                      : d->tableViewViewForFooterInSection(*this, section);
    if (view) return view;
    auto source = dataSource();
    if (!source) return nullptr;
    const auto title = header ? source->tableViewTitleForHeaderInSection(*this, section)
                              : source->tableViewTitleForFooterInSection(*this, section);
    if (!title) return nullptr;
    auto label = std::make_shared<Label>();
    label->setText(*title);
    return label;
}

void TableView::layoutSupplementary(double top, double bottom, double width) {
    // Shared by headers and footers: drops the views out of range, makes the missing ones and
    // places the rest. These views are not queued for reuse, so one that scrolls back into range
    // is made again.
    const auto place = [&](std::map<int64_t, std::shared_ptr<View>>& views,
                           const std::vector<int64_t>& sections, bool header) {
        const std::set<int64_t> wanted(sections.begin(), sections.end());
        for (auto it = views.begin(); it != views.end();) {
            if (wanted.contains(it->first)) {
                ++it;
                continue;
            }
            if (it->second) it->second->removeFromSuperview();
            it = views.erase(it);
        }
        for (int64_t section : sections) {
            if (!views.contains(section)) {
                // A null result is stored as well, so a section without a view is not asked about
                // again while it stays in range.
                views[section] = makeSectionView(section, header);
                if (auto& view = views[section]; view && view->superview().get() != this)
                    addSubview(view);
            }
            // Set on every pass, not just for new views, because measured heights above can shift
            // the section.
            if (const auto& view = views[section])
                view->setFrame(header ? geometry_.rectForHeaderInSection(section, width)
                                      : geometry_.rectForFooterInSection(section, width));
        }
    };
    place(headerViews_, geometry_.headersInRange(top, bottom), true);
    place(footerViews_, geometry_.footersInRange(top, bottom), false);
}

// Puts the subviews in reading order: background, table header, then for each section its header,
// rows and footer, and the table footer last.
void TableView::orderSubviews() {
    std::vector<std::shared_ptr<View>> order;
    order.push_back(backgroundView_);
    order.push_back(tableHeaderView_);
    // Gathered from all three maps, as a section partly in view may show just its footer or just
    // some rows.
    std::set<int64_t> sections;
    for (const auto& [section, view] : headerViews_)
        sections.insert(section);
    for (const auto& [path, cell] : visibleCells_)
        sections.insert(path.section);
    for (const auto& [section, view] : footerViews_)
        sections.insert(section);
    for (int64_t section : sections) {
        order.push_back(headerViewForSection(section));
        // Starts at the section's first visible cell and stops where the section changes; this
        // relies on the map being sorted by section and then by row.
        for (auto it = visibleCells_.lower_bound({section, 0});
             it != visibleCells_.end() && it->first.section == section; ++it)
            order.push_back(it->second);
        order.push_back(footerViewForSection(section));
    }
    order.push_back(tableFooterView_);
    size_t index = 0;
    for (const auto& view : order) {
        // Missing views and views held by another parent do not advance the index, which counts
        // the places filled so far. A view already in its place is left alone, so a settled table
        // moves nothing.
        if (!view || view->superview().get() != this) continue;
        if (index >= subviews().size() || subviews()[index] != view)
            insertSubviewAtIndex(view, index);
        ++index;
    }
}

// Reports what geometry_ holds at the moment without loading, so describing the table never calls
// the data source.
std::string TableView::describe() const {
    std::string text = ScrollView::describe();
    int64_t rows = 0;
    for (int64_t count : geometry_.rowCounts())
        rows += count;
    text += " sections=" + std::to_string(geometry_.numberOfSections()) +
            " rows=" + std::to_string(rows);
    if (editing_) text += " editing";
    return text;
}

} // namespace platform
