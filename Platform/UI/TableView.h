#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ReuseQueue.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableViewCellEditingStyle.h"
#include "Platform/UI/TableViewCellStyle.h"
#include "Platform/UI/TableViewGeometry.h"
#include "Platform/UI/TableViewRowAnimation.h"
#include "Platform/UI/TableViewScrollPosition.h"
#include "Platform/UI/TableViewSeparatorStyle.h"
#include "Platform/UI/TableViewStyle.h"
#include "Platform/UI/TableViewUpdate.h"
#include "Platform/UI/TouchResponder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class ListUpdateMapping;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
class TableViewSwipeToDelete;

// A vertical list of sections of rows. The data source is asked for counts and heights when the
// data is (re)loaded, and for cells only when rows come on screen during layout: only visible
// rows have cells, and rows that leave the screen give their cells back to the reuse queue.
// Batch updates are checked against the data source's new counts and throw
// InconsistencyException as the platform raises its exception. Section headers scroll with the
// content (they do not float). A finger lifted on a row taps it, unless a gesture (the table's
// own pan, for one) took the touches. Main thread only.
class TableView : public ScrollView, public TouchResponder {
public:
    using CellFactory = std::function<std::shared_ptr<TableViewCell>(const std::string&)>;
    using IndexSet = std::set<int64_t>;

    explicit TableView(const Rect& frame = Rect::zero(),
                       TableViewStyle style = TableViewStyle::Plain);
    ~TableView() override;

    TableViewStyle style() const { return style_; }
    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<TableViewDataSource> dataSource);
    // Also the scroll view's delegate.
    std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate);

    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height) { rowHeight_ = height; }
    // Above 0, row heights are asked only when rows come on screen; the estimate stands in until.
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height) { estimatedRowHeight_ = height; }
    // Used for sections with a title when the delegate answers no height.
    double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height) { sectionHeaderHeight_ = height; }
    double sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(double height) { sectionFooterHeight_ = height; }
    TableViewSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewSeparatorStyle style) { separatorStyle_ = style; }
    std::optional<Color> separatorColor() const { return separatorColor_; }
    void setSeparatorColor(std::optional<Color> color) { separatorColor_ = color; }
    EdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& inset) { separatorInset_ = inset; }

    // Views above the first and below the last section, as tall as their frames and as wide as
    // the table.
    const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);
    // Behind everything, filling the bounds.
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
    void setAllowsSelectionDuringEditing(bool allows) { allowsSelectionDuringEditing_ = allows; }
    bool isEditing() const { return editing_; }
    void setEditing(bool editing) { setEditingAnimated(editing, false); }
    // The visible cells follow.
    void setEditingAnimated(bool editing, bool animated);

    // Cells: a factory per reuse identifier (registering again replaces it).
    void registerClassForCellReuseIdentifier(CellFactory factory, const std::string& identifier);
    template <class Cell> void registerClassForCellReuseIdentifier(const std::string& identifier) {
        registerClassForCellReuseIdentifier(
            [](const std::string& reuse) {
                return std::make_shared<Cell>(TableViewCellStyle::Default, reuse);
            },
            identifier);
    }
    // A queued cell, else a new one from the registered factory, else empty.
    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
    // Like the above, but an unregistered identifier throws InconsistencyException.
    std::shared_ptr<TableViewCell>
    dequeueReusableCellWithIdentifierForIndexPath(const std::string& identifier,
                                                  const IndexPath& indexPath);

    // Forgets cells and selection and asks the data source for counts and heights again at once;
    // cells come at the next layout. A new data source or delegate is asked when first needed.
    void reloadData();
    void reloadRowsAtIndexPathsWithRowAnimation(const std::vector<IndexPath>& indexPaths,
                                                TableViewRowAnimation animation);
    void reloadSectionsWithRowAnimation(const IndexSet& sections, TableViewRowAnimation animation);
    // Changes between beginUpdates and endUpdates (they nest) form one batch; a change outside is
    // a batch of its own. Deletions and reloads name positions before the batch, insertions
    // positions after it. endUpdates checks the batch, asks for the new heights and lays out at
    // once, so cells for inserted visible rows are asked for before it returns.
    void beginUpdates();
    void endUpdates();
    // The completion runs (finished = true) on the next main-queue turn.
    void performBatchUpdates(const std::function<void()>& updates,
                             std::function<void(bool)> completion = {});
    void insertRowsAtIndexPathsWithRowAnimation(const std::vector<IndexPath>& indexPaths,
                                                TableViewRowAnimation animation);
    void deleteRowsAtIndexPathsWithRowAnimation(const std::vector<IndexPath>& indexPaths,
                                                TableViewRowAnimation animation);
    void moveRowAtIndexPathToIndexPath(const IndexPath& indexPath, const IndexPath& newIndexPath);
    void insertSectionsWithRowAnimation(const IndexSet& sections, TableViewRowAnimation animation);
    void deleteSectionsWithRowAnimation(const IndexSet& sections, TableViewRowAnimation animation);
    void moveSectionToSection(int64_t section, int64_t newSection);
    // The changes of the last batch that went through, in the order they were asked for.
    const std::vector<TableViewUpdate>& lastUpdates() const { return lastUpdates_; }

    int64_t numberOfSections();
    int64_t numberOfRowsInSection(int64_t section);
    // The zero rectangle for a row that does not exist.
    Rect rectForRowAtIndexPath(const IndexPath& indexPath);
    Rect rectForHeaderInSection(int64_t section);
    std::optional<IndexPath> indexPathForRowAtPoint(Point point);

    // Only rows on screen (as of the last layout) have cells.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForCell(const std::shared_ptr<TableViewCell>& cell) const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::shared_ptr<View> headerViewForSection(int64_t section) const;
    std::shared_ptr<View> footerViewForSection(int64_t section) const;

    // Throws InconsistencyException for a row that does not exist. The offset stays within the
    // range a drag may rest in.
    void scrollToRowAtIndexPathAtScrollPositionAnimated(const IndexPath& indexPath,
                                                        TableViewScrollPosition scrollPosition,
                                                        bool animated);

    // Programmatic selection: no delegate callbacks. An empty index path clears the selection.
    void selectRowAtIndexPathAnimatedScrollPosition(const std::optional<IndexPath>& indexPath,
                                                    bool animated,
                                                    TableViewScrollPosition scrollPosition);
    void deselectRowAtIndexPathAnimated(const IndexPath& indexPath, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const;

    // Simulated touches. A tap on a row highlights and selects it as the member's tap does,
    // asking the delegate in the platform's order; false when the row cannot be selected.
    bool tapRowAtIndexPath(const IndexPath& indexPath);
    // A swipe-to-delete confirmed on a row: commits the delete style when the row can be edited.
    bool swipeToDeleteRowAtIndexPath(const IndexPath& indexPath);
    // The Delete button at the row's right end, as the row's delete control asks while editing;
    // a tap on it commits the delete, a tap elsewhere hides it.
    void showDeleteConfirmationForCell(const std::shared_ptr<TableViewCell>& cell);
    // The left drag on a row that shows its Delete button; made at the first layout.
    const std::shared_ptr<TableViewSwipeToDelete>& swipeToDelete() const { return swipeToDelete_; }

    void layoutSubviews() override;
    std::string describe() const override;

    void touchesBegan(const Touches&) override {}
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches&) override {}
    bool gestureRecognizerShouldBegin(
        const std::shared_ptr<GestureRecognizer>& gestureRecognizer) override;

private:
    void invalidateData();
    void ensureLoaded();
    int64_t askNumberOfSections();
    std::vector<int64_t> askRowCounts();
    // With `stayed`, the rows a batch kept keep their heights at their new places and only new
    // and reloaded rows are asked, so a row added to a long list costs what it does to a short one.
    void loadGeometry(const std::vector<int64_t>& counts,
                      const ListUpdateMapping* stayed = nullptr);
    double askRowHeight(const IndexPath& indexPath);
    double askHeaderHeight(int64_t section);
    double askFooterHeight(int64_t section);
    void measureVisibleRows(double top, double bottom);
    void record(ListUpdateAction action, std::optional<IndexPath> before,
                std::optional<IndexPath> after, TableViewRowAnimation animation);
    void applyUpdates(std::vector<TableViewUpdate> updates, bool reload);
    void discardCell(const IndexPath& indexPath, const std::shared_ptr<TableViewCell>& cell);
    void discardAllCells();
    // Shown while editing on the rows the data source can delete.
    void updateDeleteControl(const IndexPath& indexPath, TableViewCell& cell);
    void layoutCells(double top, double bottom, double width);
    void layoutSupplementary(double top, double bottom, double width);
    void orderSubviews();
    void setRowSelected(const IndexPath& indexPath, bool selected);
    std::shared_ptr<View> makeSectionView(int64_t section, bool header);

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    double rowHeight_ = 44;
    double estimatedRowHeight_ = 0;
    double sectionHeaderHeight_ = 22;
    double sectionFooterHeight_ = 22;
    TableViewSeparatorStyle separatorStyle_ = TableViewSeparatorStyle::SingleLine;
    std::optional<Color> separatorColor_;
    EdgeInsets separatorInset_{0, 15, 0, 0};
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;
    std::shared_ptr<View> backgroundView_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    bool allowsSelectionDuringEditing_ = false;
    bool editing_ = false;
    std::shared_ptr<TableViewSwipeToDelete> swipeToDelete_;

    std::map<std::string, CellFactory> registrations_;
    ReuseQueue<TableViewCell> reuseQueue_;

    bool loaded_ = false;
    TableViewGeometry geometry_;
    // Per section, whether each row's real height is known (only while estimating).
    std::vector<std::vector<bool>> measured_;
    double laidOutWidth_ = -1;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visibleCells_;
    std::map<int64_t, std::shared_ptr<View>> headerViews_;
    std::map<int64_t, std::shared_ptr<View>> footerViews_;
    std::set<IndexPath> selection_;

    int updateDepth_ = 0;
    std::vector<TableViewUpdate> pendingUpdates_;
    bool reloadRequested_ = false;
    std::vector<TableViewUpdate> lastUpdates_;
};

} // namespace platform
