/*
 * Shows the elements its layout reports for the current bounds, with cells and supplementary views
 * obtained from the data source. Item counts are loaded on demand and cached, the layout is
 * prepared from them, and each layout pass compares the wanted elements with the visible ones:
 * leaving views go to reuse queues, new ones are requested. Changes are collected in nested
 * batches and applied when the outermost ends, against freshly asked counts. Selection is kept by
 * index path apart from the cells, so it outlasts their reuse. Invalidating only sets flags; work
 * waits for the next pass or geometry query.
 */
#include "Platform/UI/CollectionView.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/CollectionElementKind.h"
#include "Platform/UI/CollectionReusableView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/CollectionViewLayout.h"
#include "Platform/UI/InconsistencyException.h"
#include "Platform/UI/ListUpdateMapping.h"
#include "Platform/UI/Touch.h"

#include <algorithm>
#include <tuple>

namespace platform {

namespace {

// The separator keeps pairs apart that would otherwise join to the same text, such as "a" with
// "bc" and "ab" with "c".
std::string supplementaryQueueKey(const std::string& kind, const std::string& identifier) {
    return kind + "\n" + identifier;
}

} // namespace

// The layout isn't linked back to this view here: weak_from_this gives nothing until a shared
// pointer owns the object. prepareLayoutIfNeeded makes the link later.
CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame), layout_(std::move(layout)) {
    QV_ASSERT(layout_, "A collection view needs a layout");
}

CollectionView::~CollectionView() = default;

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
    QV_ASSERT(layout, "A collection view needs a layout");
    // Unlinks the old layout before it is replaced, so it no longer points to a view that doesn't
    // use it.
    layout_->collectionView_.reset();
    layout_ = std::move(layout);
    layout_->collectionView_ = std::static_pointer_cast<CollectionView>(weak_from_this().lock());
    layoutDidInvalidate();
}

void CollectionView::setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadData();
}

void CollectionView::setDelegate(std::weak_ptr<CollectionViewDelegate> delegate) {
    delegate_ = delegate;
    // The base class holds its own reference for scroll events, so both have to be set together.
    // The layout is invalidated afterwards and prepared again with the new delegate in place.
    ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate_.lock()));
    layoutDidInvalidate();
}

// Computes nothing by itself; several invalidations before the next pass cost one preparation.
void CollectionView::layoutDidInvalidate() {
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::registerClassForCellWithReuseIdentifier(CellFactory factory,
                                                             const std::string& identifier) {
    // Registering an identifier again replaces its factory, but cells already waiting in the queue
    // are still handed out first.
    cellRegistrations_[identifier] = std::move(factory);
}

void CollectionView::registerClassForSupplementaryViewOfKindWithReuseIdentifier(
    ViewFactory factory, const std::string& kind, const std::string& identifier) {
    viewRegistrations_[supplementaryQueueKey(kind, identifier)] = std::move(factory);
}

// Hands out a queued cell after prepareForReuse, or else makes a new one, which doesn't get that
// call. The registration is checked first, so an unknown identifier throws before the queue is
// looked at.
std::shared_ptr<CollectionViewCell>
CollectionView::dequeueReusableCellWithReuseIdentifierForIndexPath(const std::string& identifier,
                                                                   const IndexPath&) {
    QV_ASSERT_MAIN_THREAD();
    auto it = cellRegistrations_.find(identifier);
    if (it == cellRegistrations_.end())
        throw InconsistencyException("could not dequeue a cell with identifier " + identifier +
                                     " - a class must be registered for the identifier");
    if (auto cell = cellQueue_.dequeue(identifier)) {
        cell->prepareForReuse();
        return cell;
    }
    auto cell = it->second();
    if (!cell)
        throw InconsistencyException("the class registered for identifier " + identifier +
                                     " made no cell");
    // discardCell queues a cell under this identifier; a cell without one is dropped instead of
    // being reused.
    cell->reuseIdentifier_ = identifier;
    return cell;
}

std::shared_ptr<CollectionReusableView>
CollectionView::dequeueReusableSupplementaryViewOfKindWithReuseIdentifierForIndexPath(
    const std::string& kind, const std::string& identifier, const IndexPath&) {
    QV_ASSERT_MAIN_THREAD();
    // Kind and identifier together name the queue, so a header and a footer registered under the
    // same identifier don't mix. The view stores just the identifier, which is why
    // discardSupplementary has to be told the kind.
    const std::string key = supplementaryQueueKey(kind, identifier);
    auto it = viewRegistrations_.find(key);
    if (it == viewRegistrations_.end())
        throw InconsistencyException("could not dequeue a view of kind " + kind +
                                     " with identifier " + identifier +
                                     " - a class must be registered for the identifier");
    if (auto view = viewQueue_.dequeue(key)) {
        view->prepareForReuse();
        return view;
    }
    auto view = it->second();
    if (!view)
        throw InconsistencyException("the class registered for identifier " + identifier +
                                     " made no view");
    view->reuseIdentifier_ = identifier;
    return view;
}

// Asks the data source anew and leaves counts_ alone, so applyUpdates can compare old and new.
// Negative answers count as 0, and without a data source there are no sections.
std::vector<int64_t> CollectionView::askItemCounts() {
    auto source = dataSource();
    if (!source) return {};
    std::vector<int64_t> counts(
        static_cast<size_t>(std::max<int64_t>(0, source->numberOfSectionsInCollectionView(*this))));
    for (size_t s = 0; s < counts.size(); ++s)
        counts[s] = std::max<int64_t>(
            0, source->collectionViewNumberOfItemsInSection(*this, static_cast<int64_t>(s)));
    return counts;
}

void CollectionView::ensureLoaded() {
    if (loaded_) return;
    // Set before asking, so a data source that calls numberOfSections from its answer gets the
    // cached counts and doesn't start the loading again.
    loaded_ = true;
    counts_ = askItemCounts();
    layoutValid_ = false;
}

// Steps that read geometry go through here first. The order matters: counts, then the link back to
// this view, then the layout, which may ask the view for both while preparing.
void CollectionView::prepareLayoutIfNeeded() {
    ensureLoaded();
    if (layout_->collectionView_.lock().get() != this)
        layout_->collectionView_ =
            std::static_pointer_cast<CollectionView>(weak_from_this().lock());
    if (layoutValid_) return;
    // Set before the call, so a query made by the layout while preparing doesn't enter it again,
    // and an invalidation made meanwhile stays in force for the next pass.
    layoutValid_ = true;
    layout_->prepareLayout();
    setContentSize(layout_->collectionViewContentSize());
}

void CollectionView::reloadData() {
    QV_ASSERT_MAIN_THREAD();
    // Inside a batch the reload is only noted; endBatch hands it to applyUpdates, which then drops
    // the visible views instead of mapping them.
    if (batchDepth_ > 0) {
        reloadRequested_ = true;
        return;
    }
    // Runs while the old counts are still cached; they are asked again when next needed, not here.
    discardAll();
    selection_.clear();
    loaded_ = false;
    layoutValid_ = false;
    setNeedsLayout();
}

int64_t CollectionView::numberOfSections() {
    ensureLoaded();
    return static_cast<int64_t>(counts_.size());
}

int64_t CollectionView::numberOfItemsInSection(int64_t section) {
    ensureLoaded();
    if (section < 0 || section >= static_cast<int64_t>(counts_.size())) return 0;
    return counts_[static_cast<size_t>(section)];
}

// Checks against the cached counts without loading them, so callers run ensureLoaded or
// prepareLayoutIfNeeded first when the counts may not be there yet.
bool CollectionView::contains(const IndexPath& indexPath) const {
    return indexPath.section >= 0 && indexPath.section < static_cast<int64_t>(counts_.size()) &&
           indexPath.row >= 0 && indexPath.row < counts_[static_cast<size_t>(indexPath.section)];
}

std::optional<CollectionViewLayoutAttributes>
CollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) {
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForItemAtIndexPath(indexPath);
}

std::optional<CollectionViewLayoutAttributes>
CollectionView::layoutAttributesForSupplementaryElementOfKindAtIndexPath(
    const std::string& kind, const IndexPath& indexPath) {
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForSupplementaryViewOfKindAtIndexPath(kind, indexPath);
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) {
    prepareLayoutIfNeeded();
    // The one-unit square can also touch a neighbour: for x = 9.5 it reaches into a cell starting
    // at 10. The exact test on the frame sorts that out, and supplementary views are passed over.
    for (const auto& attributes : layout_->layoutAttributesForElementsInRect({point, {1, 1}})) {
        if (attributes.representedElementCategory == CollectionElementCategory::Cell &&
            attributes.frame.contains(point))
            return attributes.indexPath;
    }
    return std::nullopt;
}

// Finds cells on display only; an existing item that is scrolled out gives null.
std::shared_ptr<CollectionViewCell>
CollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) const {
    auto it = visibleCells_.find(indexPath);
    return it == visibleCells_.end() ? nullptr : it->second;
}

std::optional<IndexPath>
CollectionView::indexPathForCell(const std::shared_ptr<CollectionViewCell>& cell) const {
    // Compares pointers, as a cell doesn't know its index path.
    for (const auto& [path, visible] : visibleCells_) {
        if (visible == cell) return path;
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const {
    std::vector<std::shared_ptr<CollectionViewCell>> cells;
    for (const auto& [path, cell] : visibleCells_)
        cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visibleCells_)
        paths.push_back(path);
    return paths;
}

std::shared_ptr<CollectionReusableView>
CollectionView::supplementaryViewForElementKindAtIndexPath(const std::string& kind,
                                                           const IndexPath& indexPath) const {
    auto it = visibleViews_.find({kind, indexPath});
    return it == visibleViews_.end() ? nullptr : it->second;
}

// Wraps the change in its own batch: called alone it is applied at once, inside a larger batch it
// just joins the pending ones.
void CollectionView::record(ListUpdateAction action, std::optional<IndexPath> before,
                            std::optional<IndexPath> after) {
    beginBatch();
    pendingUpdates_.push_back({action, before, after});
    endBatch();
}

void CollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    // The outer batch holds the changes together. Without it the first of two inserts would be
    // applied alone, while the data source already reports both items. The other methods taking
    // several paths or sections do the same for this reason.
    beginBatch();
    for (const IndexPath& path : indexPaths)
        record(ListUpdateAction::Insert, std::nullopt, path);
    endBatch();
}

void CollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    beginBatch();
    for (const IndexPath& path : indexPaths)
        record(ListUpdateAction::Delete, path, std::nullopt);
    endBatch();
}

void CollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    beginBatch();
    for (const IndexPath& path : indexPaths)
        record(ListUpdateAction::Reload, path, std::nullopt);
    endBatch();
}

void CollectionView::moveItemAtIndexPathToIndexPath(const IndexPath& indexPath,
                                                    const IndexPath& newIndexPath) {
    record(ListUpdateAction::Move, indexPath, newIndexPath);
}

void CollectionView::insertSections(const IndexSet& sections) {
    beginBatch();
    for (int64_t section : sections)
        record(ListUpdateAction::Insert, std::nullopt, IndexPath{section, IndexPath::kNotFound});
    endBatch();
}

void CollectionView::deleteSections(const IndexSet& sections) {
    beginBatch();
    for (int64_t section : sections)
        record(ListUpdateAction::Delete, IndexPath{section, IndexPath::kNotFound}, std::nullopt);
    endBatch();
}

void CollectionView::reloadSections(const IndexSet& sections) {
    beginBatch();
    for (int64_t section : sections)
        record(ListUpdateAction::Reload, IndexPath{section, IndexPath::kNotFound}, std::nullopt);
    endBatch();
}

void CollectionView::moveSectionToSection(int64_t section, int64_t newSection) {
    record(ListUpdateAction::Move, IndexPath{section, IndexPath::kNotFound},
           IndexPath{newSection, IndexPath::kNotFound});
}

// The completion is queued on the main queue, so it runs after this call has returned, and it is
// given true. An inner call leaves its changes to the outermost batch.
void CollectionView::performBatchUpdates(const std::function<void()>& updates,
                                         std::function<void(bool)> completion) {
    beginBatch();
    if (updates) updates();
    endBatch();
    if (completion)
        DispatchQueue::main()->async([completion = std::move(completion)] { completion(true); });
}

void CollectionView::beginBatch() {
    QV_ASSERT_MAIN_THREAD();
    // The counts from before the changes have to be cached now; applyUpdates uses them as the old
    // side of its mapping, and after the updates the data source would already report the new
    // ones.
    if (batchDepth_++ == 0) ensureLoaded();
}

void CollectionView::endBatch() {
    // Only the outermost end goes on; a surplus end does nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Pending changes and the reload flag are taken out before applying, so a change made by a
    // callback meanwhile starts a fresh batch and isn't applied twice.
    auto items = std::move(pendingUpdates_);
    pendingUpdates_.clear();
    const bool reload = reloadRequested_;
    reloadRequested_ = false;
    applyUpdates(items, reload);
}

// Carries visible views and selection over to the new index paths, then prepares the layout and
// tells it about the changes. By the end of the call the views are laid out.
void CollectionView::applyUpdates(const std::vector<ListUpdateItem>& items, bool reload) {
    // Holds a strong reference for the whole call, so a callback that drops the last outside one
    // can't destroy the view midway.
    auto self = weak_from_this().lock();
    const std::vector<int64_t> newCounts = askItemCounts();
    // Built while counts_ still has the old values; it needs both sides.
    const ListUpdateMapping mapping({"collection view", "item"}, counts_, newCounts, items);
    lastUpdates_ = items;
    counts_ = newCounts;
    if (reload) {
        discardAll();
        selection_.clear();
    } else {
        std::vector<std::pair<IndexPath, std::shared_ptr<CollectionViewCell>>> gone;
        // Surviving cells come back under their new paths, while the others land in gone. The map
        // is replaced before these are discarded, so the delegate called for them sees the new
        // state.
        visibleCells_ = mapping.cellsAfterUpdate(visibleCells_, gone);
        for (const auto& [path, cell] : gone)
            discardCell(path, cell);
        selection_ = mapping.selectionAfterUpdate(selection_);
        // Supplementary views follow their section; the layout places them again.
        std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> views;
        for (const auto& [key, view] : visibleViews_) {
            // With a section inserted at 0, a header of section 2 is kept under section 3 with the
            // same row. Views of deleted or reloaded sections are discarded, and the next pass
            // asks for new ones where needed.
            const auto section = mapping.sectionAfterUpdate(key.second.section);
            if (section && !mapping.isSectionReloaded(key.second.section))
                views[{key.first, {*section, key.second.row}}] = view;
            else
                discardSupplementary(key.first, view);
        }
        visibleViews_ = std::move(views);
    }
    layoutValid_ = false;
    // The layout has to be prepared with the new counts before it is told of the updates, since it
    // is then asked about items at their new paths.
    prepareLayoutIfNeeded();
    layout_->prepareForCollectionViewUpdates(items);
    // Deleted items are passed by their old path and inserted ones by their new path. Moves,
    // reloads and whole sections get no such call.
    for (const ListUpdateItem& item : items) {
        if (item.isSectionUpdate()) continue;
        if (item.updateAction == ListUpdateAction::Delete && item.indexPathBeforeUpdate)
            layout_->finalLayoutAttributesForDisappearingItemAtIndexPath(
                *item.indexPathBeforeUpdate);
        if (item.updateAction == ListUpdateAction::Insert && item.indexPathAfterUpdate)
            layout_->initialLayoutAttributesForAppearingItemAtIndexPath(*item.indexPathAfterUpdate);
    }
    layout_->finalizeCollectionViewUpdates();
    setNeedsLayout();
    // Places the cells now instead of in a later pass, so code after the batch can already find
    // them.
    layoutIfNeeded();
}

// Callers take the cell out of visibleCells_ first, so a delegate asking for it in the callback no
// longer finds it. The path given is the one the cell was shown under.
void CollectionView::discardCell(const IndexPath& indexPath,
                                 const std::shared_ptr<CollectionViewCell>& cell) {
    cell->removeFromSuperview();
    if (!cell->reuseIdentifier().empty()) cellQueue_.enqueue(cell->reuseIdentifier(), cell);
    if (auto d = delegate())
        d->collectionViewDidEndDisplayingCellForItemAtIndexPath(*this, cell, indexPath);
}

void CollectionView::discardSupplementary(const std::string& kind,
                                          const std::shared_ptr<CollectionReusableView>& view) {
    view->removeFromSuperview();
    if (!view->reuseIdentifier().empty())
        viewQueue_.enqueue(supplementaryQueueKey(kind, view->reuseIdentifier()), view);
}

void CollectionView::discardAll() {
    // Both maps are emptied before their views are discarded: the delegate call in discardCell may
    // come back into this object, and the loop must not run over a map that changes.
    const auto cells = std::move(visibleCells_);
    visibleCells_.clear();
    for (const auto& [path, cell] : cells)
        discardCell(path, cell);
    const auto views = std::move(visibleViews_);
    visibleViews_.clear();
    for (const auto& [key, view] : views)
        discardSupplementary(key.first, view);
}

// The bounds' origin moves with the scroll position, so scrolling ends up here as well and brings
// in the elements that have come into view.
void CollectionView::layoutSubviews() {
    auto self = weak_from_this().lock();
    ensureLoaded();
    const Rect b = bounds();
    if (b != lastBounds_) {
        // The layout is asked only while it is still valid; one already marked stale gets prepared
        // below in any case.
        if (layoutValid_ && layout_->shouldInvalidateLayoutForBoundsChange(b)) layoutValid_ = false;
        lastBounds_ = b;
    }
    prepareLayoutIfNeeded();
    placeElements(layout_->layoutAttributesForElementsInRect(b));
    orderSubviews();
}

// Brings the visible views in line with the given attributes: views no longer wanted leave, those
// already shown just get new attributes, and missing ones come from the data source.
void CollectionView::placeElements(const std::vector<CollectionViewLayoutAttributes>& attributes) {
    // The pointers refer into the attributes vector, which the caller keeps alive for the whole
    // call.
    std::map<IndexPath, const CollectionViewLayoutAttributes*> cells;
    std::map<SupplementaryKey, const CollectionViewLayoutAttributes*> views;
    for (const auto& element : attributes) {
        if (element.representedElementCategory == CollectionElementCategory::Cell) {
            // A layout may still report items beyond the current counts; the data source must not
            // be asked for those.
            if (contains(element.indexPath)) cells[element.indexPath] = &element;
        } else {
            views[{element.representedElementKind, element.indexPath}] = &element;
        }
    }
    // Leaving cells are collected first and discarded after the loop, because discardCell calls
    // the delegate, which could change visibleCells_ under the iterator. Supplementary views have
    // no such callback and are discarded in their loop.
    std::vector<std::pair<IndexPath, std::shared_ptr<CollectionViewCell>>> leaving;
    for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
        if (cells.contains(it->first)) {
            ++it;
        } else {
            leaving.emplace_back(*it);
            it = visibleCells_.erase(it);
        }
    }
    // Happens before new cells are requested, so the ones scrolled out are in the queue and can be
    // dequeued for those coming in.
    for (const auto& [path, cell] : leaving)
        discardCell(path, cell);
    for (auto it = visibleViews_.begin(); it != visibleViews_.end();) {
        if (views.contains(it->first)) {
            ++it;
        } else {
            discardSupplementary(it->first.first, it->second);
            it = visibleViews_.erase(it);
        }
    }
    auto source = dataSource();
    for (const auto& [path, element] : cells) {
        if (auto it = visibleCells_.find(path); it != visibleCells_.end()) {
            it->second->applyLayoutAttributes(*element);
            continue;
        }
        if (!source) break;
        auto cell = source->collectionViewCellForItemAtIndexPath(*this, path);
        if (!cell)
            throw InconsistencyException("the collection view's data source must return a cell "
                                         "for item " +
                                         path.describe());
        cell->applyLayoutAttributes(*element);
        // A reused cell may carry the look of its previous item, so selection is set from
        // selection_ and highlighting is cleared.
        cell->setSelected(selection_.contains(path));
        cell->setHighlighted(false);
        // Recorded before the delegate is told, so cellForItemAtIndexPath already finds the cell
        // in that callback.
        visibleCells_[path] = cell;
        if (cell->superview().get() != this) addSubview(cell);
        if (auto d = delegate())
            d->collectionViewWillDisplayCellForItemAtIndexPath(*this, cell, path);
    }
    for (const auto& [key, element] : views) {
        if (auto it = visibleViews_.find(key); it != visibleViews_.end()) {
            it->second->applyLayoutAttributes(*element);
            continue;
        }
        if (!source) break;
        auto view = source->collectionViewViewForSupplementaryElementOfKindAtIndexPath(
            *this, key.first, key.second);
        if (!view)
            throw InconsistencyException("the collection view's data source must return a view "
                                         "of kind " +
                                         key.first + " for " + key.second.describe());
        view->applyLayoutAttributes(*element);
        visibleViews_[key] = view;
        if (view->superview().get() != this) addSubview(view);
    }
}

// Puts the managed views into the first subview slots in a fixed order, whatever order they were
// created in; other subviews end up behind them. A section 0 with a header, two items and a footer
// sorts as (0,0,0), (0,1,0), (0,1,1), (0,3,0).
void CollectionView::orderSubviews() {
    // By section: header, items, other supplementary views, footer.
    std::vector<std::tuple<int64_t, int, int64_t, std::shared_ptr<View>>> order;
    for (const auto& [path, cell] : visibleCells_)
        order.emplace_back(path.section, 1, path.row, cell);
    for (const auto& [key, view] : visibleViews_) {
        const int rank = key.first == CollectionElementKindSectionHeader   ? 0
                         : key.first == CollectionElementKindSectionFooter ? 3
                                                                           : 2;
        order.emplace_back(key.second.section, rank, key.second.row, view);
    }
    // Leaves the view pointer out of the comparison, so the order doesn't depend on memory
    // addresses.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    size_t index = 0;
    for (const auto& entry : order) {
        const auto& view = std::get<3>(entry);
        // A view moved to another parent is passed over without using up a slot.
        if (view->superview().get() != this) continue;
        // Views already in their slot aren't touched, so a pass that changes nothing inserts
        // nothing.
        if (index >= subviews().size() || subviews()[index] != view)
            insertSubviewAtIndex(view, index);
        ++index;
    }
}

Point CollectionView::targetContentOffsetForProposedContentOffsetWithVelocity(Point proposed,
                                                                              Point velocity) {
    prepareLayoutIfNeeded();
    return layout_->targetContentOffsetForProposedContentOffsetWithScrollingVelocity(proposed,
                                                                                     velocity);
}

// Turns the item's frame into a content offset, one axis at a time. A path outside the counts, or
// one the layout has no attributes for, throws.
void CollectionView::scrollToItemAtIndexPathAtScrollPositionAnimated(const IndexPath& indexPath,
                                                                     uint32_t scrollPosition,
                                                                     bool animated) {
    QV_ASSERT_MAIN_THREAD();
    prepareLayoutIfNeeded();
    const auto attributes =
        contains(indexPath) ? layout_->layoutAttributesForItemAtIndexPath(indexPath) : std::nullopt;
    if (!attributes)
        throw InconsistencyException("attempt to scroll to invalid index path " +
                                     indexPath.describe());
    const Rect item = attributes->frame;
    const Rect b = bounds();
    const EdgeInsets inset = contentInset();
    // Works on one axis; if several flags are set, start wins over centre and centre over end.
    // Without a flag it moves just as far as needed to show the item. For an item from 200 to 240,
    // a visible length of 100 and a leading inset of 10, start gives 190, centre 220 - 45 - 10 =
    // 165 and end 140.
    const auto axis = [](double current, double start, double end, double visible, double leading,
                         double trailing, bool toStart, bool toCenter, bool toEnd) {
        if (toStart) return start - leading;
        if (toCenter) return (start + end) / 2 - (visible - leading - trailing) / 2 - leading;
        if (toEnd) return end - visible + trailing;
        if (start < current + leading) return start - leading;
        if (end > current + visible - trailing) return end - visible + trailing;
        return current;
    };
    Point offset{axis(b.origin.x, item.minX(), item.maxX(), b.size.width, inset.left, inset.right,
                      scrollPosition & CollectionViewScrollPositionLeft,
                      scrollPosition & CollectionViewScrollPositionCenteredHorizontally,
                      scrollPosition & CollectionViewScrollPositionRight),
                 axis(b.origin.y, item.minY(), item.maxY(), b.size.height, inset.top, inset.bottom,
                      scrollPosition & CollectionViewScrollPositionTop,
                      scrollPosition & CollectionViewScrollPositionCenteredVertically,
                      scrollPosition & CollectionViewScrollPositionBottom)};
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    // Items near the edges of the content can't always reach the asked position; the limit keeps
    // the view from resting beyond its scroll range.
    offset = {std::clamp(offset.x, minimum.x, maximum.x),
              std::clamp(offset.y, minimum.y, maximum.y)};
    setContentOffsetAnimated(offset, animated);
}

// selection_ holds the truth and the cell just mirrors it, so items scrolled out can be selected
// too; placeElements sets their cells when they appear.
void CollectionView::setItemSelected(const IndexPath& indexPath, bool selected) {
    if (selected)
        selection_.insert(indexPath);
    else
        selection_.erase(indexPath);
    if (auto cell = cellForItemAtIndexPath(indexPath)) cell->setSelected(selected);
}

// Selects from code: unlike a tap, it tells the delegate nothing. No path clears the selection,
// and a path that doesn't exist leaves it as it was.
void CollectionView::selectItemAtIndexPathAnimatedScrollPosition(
    const std::optional<IndexPath>& indexPath, bool animated, uint32_t scrollPosition) {
    QV_ASSERT_MAIN_THREAD();
    ensureLoaded();
    if (indexPath && !contains(*indexPath)) return;
    if (!indexPath || !allowsMultipleSelection_) {
        // A copy, since setItemSelected erases from selection_ during the loop.
        const auto selection = selection_;
        for (const IndexPath& path : selection) {
            // An empty optional differs from each path, so without a path everything is
            // deselected.
            if (path != indexPath) setItemSelected(path, false);
        }
    }
    if (!indexPath) return;
    setItemSelected(*indexPath, true);
    if (scrollPosition != CollectionViewScrollPositionNone)
        scrollToItemAtIndexPathAtScrollPositionAnimated(*indexPath, scrollPosition, animated);
}

void CollectionView::deselectItemAtIndexPathAnimated(const IndexPath& indexPath, bool) {
    QV_ASSERT_MAIN_THREAD();
    setItemSelected(indexPath, false);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    return {selection_.begin(), selection_.end()};
}

void CollectionView::touchesEnded(const Touches& touches) {
    if (touches.size() != 1) return;
    const Point point = touches.front()->locationInView(sharedView());
    // A touch between items or on a supplementary view finds no path and changes nothing.
    if (auto indexPath = indexPathForItemAtPoint(point)) tapItemAtIndexPath(*indexPath);
}

// Runs a tap through the delegate's questions and notices. False means the tap wasn't taken: no
// such item, selection switched off or highlighting refused. A refused selection or deselection
// still returns true.
bool CollectionView::tapItemAtIndexPath(const IndexPath& indexPath) {
    QV_ASSERT_MAIN_THREAD();
    ensureLoaded();
    if (!contains(indexPath) || !allowsSelection_) return false;
    // Keeps this view alive through the delegate calls below, any of which might release it.
    auto self = weak_from_this().lock();
    auto d = delegate();
    if (d && !d->collectionViewShouldHighlightItemAtIndexPath(*this, indexPath)) return false;
    if (auto cell = cellForItemAtIndexPath(indexPath)) {
        // Switched on and off again, so the cell goes through both changes before the selection is
        // decided.
        cell->setHighlighted(true);
        cell->setHighlighted(false);
    }
    // With multiple selection a second tap takes the item out again. With single selection it
    // falls through, stays selected and is reported to the delegate once more.
    if (allowsMultipleSelection_ && selection_.contains(indexPath)) {
        if (d && !d->collectionViewShouldDeselectItemAtIndexPath(*this, indexPath)) return true;
        setItemSelected(indexPath, false);
        if (d) d->collectionViewDidDeselectItemAtIndexPath(*this, indexPath);
        return true;
    }
    if (d && !d->collectionViewShouldSelectItemAtIndexPath(*this, indexPath)) return true;
    if (!allowsMultipleSelection_) {
        // A copy, because both setItemSelected and the delegate may change selection_ inside the
        // loop. The earlier item is deselected and reported before the new one is selected.
        const auto selection = selection_;
        for (const IndexPath& previous : selection) {
            if (previous == indexPath) continue;
            setItemSelected(previous, false);
            if (d) d->collectionViewDidDeselectItemAtIndexPath(*this, previous);
        }
    }
    setItemSelected(indexPath, true);
    if (d) d->collectionViewDidSelectItemAtIndexPath(*this, indexPath);
    return true;
}

std::string CollectionView::describe() const {
    std::string text = ScrollView::describe();
    int64_t items = 0;
    // Sums the cached counts and doesn't ask the data source, so describing the view has no side
    // effects on it. Sections of 3 and 2 items print as sections=2 items=5.
    for (int64_t count : counts_)
        items += count;
    text += " sections=" + std::to_string(counts_.size()) + " items=" + std::to_string(items);
    return text;
}

} // namespace platform
