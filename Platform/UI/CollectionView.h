#pragma once

#include "Platform/UI/CollectionViewLayoutAttributes.h"
#include "Platform/UI/CollectionViewScrollPosition.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ListUpdateItem.h"
#include "Platform/UI/ReuseQueue.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TouchResponder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class CollectionReusableView;
class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;
class CollectionViewLayout;

// Items in sections, placed by a layout. Counts are asked when the data is (re)loaded; cells and
// supplementary views only for the elements the layout puts on screen, and elements that leave
// give their views back for reuse. Batch updates are checked against the data source's new
// counts (InconsistencyException) and end with the completion on the next main-queue turn.
// A finger lifted on an item taps it (tapItemAtIndexPath), so a collection inside a table row takes
// the tap before the row. Main thread only.
class CollectionView : public ScrollView, public TouchResponder {
public:
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;
    using ViewFactory = std::function<std::shared_ptr<CollectionReusableView>()>;
    using IndexSet = std::set<int64_t>;

    CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);
    ~CollectionView() override;

    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource);
    // Also the scroll view's delegate, and the flow layout's when it answers those questions.
    std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<CollectionViewDelegate> delegate);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }

    void registerClassForCellWithReuseIdentifier(CellFactory factory,
                                                 const std::string& identifier);
    template <class Cell>
    void registerClassForCellWithReuseIdentifier(const std::string& identifier) {
        registerClassForCellWithReuseIdentifier([] { return std::make_shared<Cell>(); },
                                                identifier);
    }
    void registerClassForSupplementaryViewOfKindWithReuseIdentifier(ViewFactory factory,
                                                                    const std::string& kind,
                                                                    const std::string& identifier);
    template <class ReusableView>
    void registerClassForSupplementaryViewOfKindWithReuseIdentifier(const std::string& kind,
                                                                    const std::string& identifier) {
        registerClassForSupplementaryViewOfKindWithReuseIdentifier(
            [] { return std::make_shared<ReusableView>(); }, kind, identifier);
    }
    // Throw InconsistencyException for an identifier without a registered class.
    std::shared_ptr<CollectionViewCell>
    dequeueReusableCellWithReuseIdentifierForIndexPath(const std::string& identifier,
                                                       const IndexPath& indexPath);
    std::shared_ptr<CollectionReusableView>
    dequeueReusableSupplementaryViewOfKindWithReuseIdentifierForIndexPath(
        const std::string& kind, const std::string& identifier, const IndexPath& indexPath);

    // Forgets views and selection and asks the data source again at the next layout.
    void reloadData();
    // Changes inside performBatchUpdates form one batch; a change outside is a batch of its own.
    // Deletions and reloads name positions before the batch, insertions positions after it.
    void performBatchUpdates(const std::function<void()>& updates,
                             std::function<void(bool)> completion = {});
    void insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void moveItemAtIndexPathToIndexPath(const IndexPath& indexPath, const IndexPath& newIndexPath);
    void insertSections(const IndexSet& sections);
    void deleteSections(const IndexSet& sections);
    void reloadSections(const IndexSet& sections);
    void moveSectionToSection(int64_t section, int64_t newSection);
    // The changes of the last batch that went through, in the order they were asked for.
    const std::vector<ListUpdateItem>& lastUpdates() const { return lastUpdates_; }

    int64_t numberOfSections();
    int64_t numberOfItemsInSection(int64_t section);
    std::optional<CollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath);
    std::optional<CollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryElementOfKindAtIndexPath(const std::string& kind,
                                                             const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForItemAtPoint(Point point);

    // Only elements on screen (as of the last layout) have views.
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(const IndexPath& indexPath) const;
    std::optional<IndexPath>
    indexPathForCell(const std::shared_ptr<CollectionViewCell>& cell) const;
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::shared_ptr<CollectionReusableView>
    supplementaryViewForElementKindAtIndexPath(const std::string& kind,
                                               const IndexPath& indexPath) const;

    // Throws InconsistencyException for an item that does not exist. The offset stays within the
    // range a drag may rest in.
    void scrollToItemAtIndexPathAtScrollPositionAnimated(const IndexPath& indexPath,
                                                         uint32_t scrollPosition, bool animated);

    // Programmatic selection: no delegate callbacks. An empty index path clears the selection.
    void selectItemAtIndexPathAnimatedScrollPosition(const std::optional<IndexPath>& indexPath,
                                                     bool animated, uint32_t scrollPosition);
    void deselectItemAtIndexPathAnimated(const IndexPath& indexPath, bool animated);
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    // A simulated tap: highlights and selects (or, with multiple selection, toggles) the item,
    // asking the delegate in the platform's order; false when the item cannot be highlighted.
    bool tapItemAtIndexPath(const IndexPath& indexPath);

    void touchesBegan(const Touches&) override {}
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches&) override {}

    void layoutSubviews() override;
    std::string describe() const override;

protected:
    Point targetContentOffsetForProposedContentOffsetWithVelocity(Point proposed,
                                                                  Point velocity) override;

private:
    friend class CollectionViewLayout;
    using SupplementaryKey = std::pair<std::string, IndexPath>;

    void layoutDidInvalidate();
    void ensureLoaded();
    std::vector<int64_t> askItemCounts();
    void prepareLayoutIfNeeded();
    void record(ListUpdateAction action, std::optional<IndexPath> before,
                std::optional<IndexPath> after);
    void beginBatch();
    void endBatch();
    void applyUpdates(const std::vector<ListUpdateItem>& items, bool reload);
    void discardCell(const IndexPath& indexPath, const std::shared_ptr<CollectionViewCell>& cell);
    void discardSupplementary(const std::string& kind,
                              const std::shared_ptr<CollectionReusableView>& view);
    void discardAll();
    void placeElements(const std::vector<CollectionViewLayoutAttributes>& attributes);
    void orderSubviews();
    void setItemSelected(const IndexPath& indexPath, bool selected);
    bool contains(const IndexPath& indexPath) const;

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;

    std::map<std::string, CellFactory> cellRegistrations_;
    std::map<std::string, ViewFactory> viewRegistrations_;
    ReuseQueue<CollectionViewCell> cellQueue_;
    ReuseQueue<CollectionReusableView> viewQueue_;

    bool loaded_ = false;
    std::vector<int64_t> counts_;
    bool layoutValid_ = false;
    Rect lastBounds_ = Rect::null();
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visibleCells_;
    std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> visibleViews_;
    std::set<IndexPath> selection_;

    int batchDepth_ = 0;
    std::vector<ListUpdateItem> pendingUpdates_;
    bool reloadRequested_ = false;
    std::vector<ListUpdateItem> lastUpdates_;
};

} // namespace platform
