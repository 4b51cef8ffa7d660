/*
 * Slides a row's content aside to uncover buttons while keeping the row itself usable. One object
 * receives the scroll callbacks, the recognizer questions, the tap and long press handlers and
 * news of the table's own pan, and they share a single state value. Callers hand in buttons, then
 * open or close a side by method call; they can read the state but not assign it. Views, buttons
 * and recognizers are held by shared pointers, while the table and the outside scroll delegate are
 * held weakly, so those two members keep neither alive.
 */
#pragma once

#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/TableViewCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Button;
class GestureRecognizer;
class PanGestureRecognizer;
class TableView;
class TapGestureRecognizer;
} // namespace platform

class QVLongPressGestureRecognizer;
class QVSwipeableCellButtonsView;
class QVTableViewCellScrollView;

// Unscoped with a fixed 64-bit base, so a value converts silently to the int64_t that state()
// returns and contentOffsetForCellState takes. The compiler therefore accepts any integer there, 3
// included, and code that switches on a state has to allow for a number outside these three.
enum QVSwipeableCellState : int64_t {
    QVSwipeableCellStateCenter = 0,
    QVSwipeableCellStateLeft = 1,
    QVSwipeableCellStateRight = 2,
};

// Stored in the type field as a plain integer, with the same silent conversion. Mixing up a type
// and a state compiles without complaint, because both enums run from 0 to 2.
enum QVSwipeableCellType : int64_t {
    QVSwipeableCellTypeAutomatic = 0,
    QVSwipeableCellTypeHorizontal = 1,
    QVSwipeableCellTypeVertical = 2,
};

// A table cell whose content slides sideways to uncover a column of buttons on either edge. Once
// it has buttons its content lives in an inner horizontal scroll view, which swallows the row's
// touches, so the cell highlights, selects and deselects its row itself through the table and its
// delegate. It snaps to the centre or one side, closes when the table scrolls elsewhere, when
// another row opens, when tapped and when reused. Main thread only.
class QVSwipeableTableViewCell : public platform::TableViewCell,
                                 public platform::ScrollViewDelegate,
                                 public platform::GestureRecognizerDelegate {
public:
    // Fixed at compile time and shared by all cells. The fields maxPreferredButtonsHeight and
    // maxPreferredButtonsWidth are separate per-cell values, initialized to 0 in this class body.
    static constexpr double kMaxPreferredButtonsHeight = 128;
    static constexpr double kMaxPreferredButtonsWidth = 80;
    static constexpr double kSectionIndexPadding = 15;
    static constexpr double kFlickVelocity = 0.5;
    static constexpr double kLongPressDuration = 0.16;

    explicit QVSwipeableTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});
    ~QVSwipeableTableViewCell() override;

    // The public fields are plain data: assigning one runs no code, so the assignment by itself
    // lays nothing out again.
    int64_t type = QVSwipeableCellTypeAutomatic;
    int64_t state() const { return state_; }
    double maxPreferredButtonsHeight = 0;
    double maxPreferredButtonsWidth = 0;
    bool shouldHideButtonsOnSwipe = true;
    // Held weakly, so it has to be locked for each use and gives null once the receiver is gone.
    std::weak_ptr<platform::ScrollViewDelegate> scrollDelegate;

    // Hands out the cell's own vector by reference, not a copy. Take a copy before a loop whose
    // body may replace the buttons.
    const std::vector<std::shared_ptr<platform::Button>>& rightButtons() const {
        return rightButtons_;
    }
    // The list comes by value and can be moved in, but the buttons in it stay shared: a caller
    // that keeps a pointer still reaches the same button the cell holds.
    void setRightButtons(std::vector<std::shared_ptr<platform::Button>> buttons);
    const std::vector<std::shared_ptr<platform::Button>>& leftButtons() const {
        return leftButtons_;
    }
    void setLeftButtons(std::vector<std::shared_ptr<platform::Button>> buttons);

    void hideButtonsAnimated(bool animated);
    void showLeftButtonsAnimated(bool animated);
    void showRightButtonsAnimated(bool animated);
    platform::Point contentOffsetForCellState(int64_t cellState) const;
    double leftUtilityButtonsWidth() const;
    double rightUtilityButtonsWidth() const;
    double utilityButtonsPadding() const;

    // Inner parts, for tests and subclasses.
    const std::shared_ptr<QVTableViewCellScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<platform::View>& leftButtonsContainerView() const {
        return leftButtonsContainerView_;
    }
    const std::shared_ptr<platform::View>& rightButtonsContainerView() const {
        return rightButtonsContainerView_;
    }
    const std::shared_ptr<QVSwipeableCellButtonsView>& rightButtonsView() const {
        return rightButtonsView_;
    }
    const std::shared_ptr<QVSwipeableCellButtonsView>& leftButtonsView() const {
        return leftButtonsView_;
    }
    const std::shared_ptr<platform::TapGestureRecognizer>& tapGestureRecognizer() const {
        return tapGestureRecognizer_;
    }
    // Null when no table has been set or the table has been destroyed, so check the result. The
    // pointer returned keeps the table alive for as long as the caller holds it.
    std::shared_ptr<platform::TableView> containingTableView() const {
        return containingTableView_.lock();
    }

    void didMoveToSuperview() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
    void setFrame(const platform::Rect& frame) override;
    // The value here belongs to the base class's own set of states, unsigned and 32 bits wide;
    // don't compare it with QVSwipeableCellState.
    void didTransitionToState(uint32_t cellState) override;

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidZoom(platform::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    // The target offset comes as a mutable reference, which lets the cell change where the scroll
    // comes to rest instead of accepting a stop halfway across the buttons.
    void scrollViewWillEndDraggingWithVelocityTargetContentOffset(
        platform::ScrollView& scrollView, platform::Point velocity,
        platform::Point& targetContentOffset) override;
    void scrollViewDidEndDraggingWillDecelerate(platform::ScrollView& scrollView,
                                                bool decelerate) override;
    void scrollViewWillBeginDecelerating(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::ScrollView& scrollView) override;
    std::shared_ptr<platform::View>
    viewForZoomingInScrollView(platform::ScrollView& scrollView) override;
    void scrollViewWillBeginZoomingWithView(platform::ScrollView& scrollView,
                                            const std::shared_ptr<platform::View>& view) override;
    void scrollViewDidEndZoomingWithViewAtScale(platform::ScrollView& scrollView,
                                                const std::shared_ptr<platform::View>& view,
                                                double scale) override;
    bool scrollViewShouldScrollToTop(platform::ScrollView& scrollView) override;
    void scrollViewDidScrollToTop(platform::ScrollView& scrollView) override;

    bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
        const std::shared_ptr<platform::GestureRecognizer>& otherGestureRecognizer) override;
    bool gestureRecognizerShouldReceiveTouch(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
        const std::shared_ptr<platform::Touch>& touch) override;

    void scrollViewTapped(const std::shared_ptr<platform::GestureRecognizer>& recognizer);
    void scrollViewLongPressed(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

private:
    void initializeScrollViewIfNeeded();
    void setContainingTableView(const std::shared_ptr<platform::TableView>& tableView);
    void stopObservingTablePan();
    void tablePanStateChanged();
    void updateCellState();
    void scrollToState(int64_t cellState, bool animated);
    bool shouldHighlight();
    void selectCell();
    void deselectCell();
    void hideOtherVisibleRows();

    int64_t state_ = QVSwipeableCellStateCenter;
    std::vector<std::shared_ptr<platform::Button>> rightButtons_;
    std::vector<std::shared_ptr<platform::Button>> leftButtons_;
    std::shared_ptr<QVTableViewCellScrollView> scrollView_;
    std::shared_ptr<platform::View> scrollContainerView_;
    std::shared_ptr<platform::TapGestureRecognizer> tapGestureRecognizer_;
    std::shared_ptr<QVLongPressGestureRecognizer> longPressGestureRecognizer_;
    // Weak because a table holds on to its cells, and a strong pointer back could keep both alive
    // for good.
    std::weak_ptr<platform::TableView> containingTableView_;
    double additionalRightPadding_ = 0;
    // Strong, unlike the table pointer, so the recognizer can still be reached after the table has
    // gone.
    std::shared_ptr<platform::PanGestureRecognizer> tableViewPanGestureRecognizer_;
    // Empty is distinct from an id of 0, so test whether a value is present, not whether the
    // number is nonzero.
    std::optional<uint64_t> tablePanObserver_;
    std::shared_ptr<platform::View> leftButtonsContainerView_;
    std::shared_ptr<platform::View> rightButtonsContainerView_;
    std::shared_ptr<QVSwipeableCellButtonsView> leftButtonsView_;
    std::shared_ptr<QVSwipeableCellButtonsView> rightButtonsView_;
    bool layoutUpdating_ = false;
    bool contentSizeCalculated_ = false;
};
