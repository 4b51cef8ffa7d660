/*
 * Puts a table cell's content into a horizontal scroll view, so that it slides aside and uncovers
 * button columns at the left and right. The scroll offset drives everything: each of the three
 * states has its resting offset, and updateCellState derives from the offset the state, the column
 * frames and which recognizers listen. The scroll callbacks feed it and are then passed on to
 * scrollDelegate. Taps and long presses are handled by the cell's own recognizers, which carry out
 * selection through the table and its delegate. The scroll view is built when buttons are first
 * set; until then scrollView_ is null.
 */
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/LongPressGestureRecognizer/QVLongPressGestureRecognizer.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableCellButtonsView.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/GestureRecognizerState.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Touch.h"

#include <algorithm>
#include <cmath>

QVSwipeableTableViewCell::QVSwipeableTableViewCell(platform::TableViewCellStyle style,
                                                   std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

QVSwipeableTableViewCell::~QVSwipeableTableViewCell() {
    // The observer is registered with the table's recognizer, so it has to be taken off by hand
    // when the cell goes.
    stopObservingTablePan();
}

void QVSwipeableTableViewCell::initializeScrollViewIfNeeded() {
    // Both button setters call this, and it builds the views once.
    if (scrollView_) return;
    auto self = std::static_pointer_cast<QVSwipeableTableViewCell>(sharedView());
    scrollView_ = std::make_shared<QVTableViewCellScrollView>();
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setScrollsToTop(false);
    scrollView_->setDelegate(std::static_pointer_cast<platform::ScrollViewDelegate>(self));
    scrollView_->setScrollEnabled(true);
    scrollView_->setDelaysContentTouches(false);
    // The content rests at an edge or a button column; a bounce past an edge without buttons would
    // only be fought back frame by frame by the clamping below.
    scrollView_->setBounces(false);
    scrollView_->panGestureRecognizer()->setDelegate(
        std::static_pointer_cast<platform::GestureRecognizerDelegate>(scrollView_));

    scrollContainerView_ = std::make_shared<platform::View>();
    scrollView_->addSubview(scrollContainerView_);
    // The list is copied before the scroll view goes in: the scroll view must not be moved into
    // its own container, and each move changes the cell's subviews.
    const std::vector<std::shared_ptr<platform::View>> cellSubviews = subviews();
    insertSubviewAtIndex(scrollView_, 0);
    for (const auto& subview : cellSubviews)
        scrollContainerView_->addSubview(subview);

    tapGestureRecognizer_ = std::make_shared<platform::TapGestureRecognizer>();
    tapGestureRecognizer_->addTarget(
        self, "scrollViewTapped:", &QVSwipeableTableViewCell::scrollViewTapped);
    // Lets the touch go on to the views in the content as well.
    tapGestureRecognizer_->setCancelsTouchesInView(false);
    tapGestureRecognizer_->setDelegate(
        std::static_pointer_cast<platform::GestureRecognizerDelegate>(self));
    scrollView_->addGestureRecognizer(tapGestureRecognizer_);

    longPressGestureRecognizer_ = std::make_shared<QVLongPressGestureRecognizer>();
    longPressGestureRecognizer_->addTarget(
        self, "scrollViewLongPressed:", &QVSwipeableTableViewCell::scrollViewLongPressed);
    longPressGestureRecognizer_->setCancelsTouchesInView(false);
    longPressGestureRecognizer_->setMinimumPressDuration(kLongPressDuration);
    longPressGestureRecognizer_->setDelegate(
        std::static_pointer_cast<platform::GestureRecognizerDelegate>(self));
    scrollView_->addGestureRecognizer(longPressGestureRecognizer_);

    // Each column sits in a clipping container. The column keeps its full width and the
    // container's width follows the scroll, which is what uncovers the buttons bit by bit.
    leftButtonsContainerView_ = std::make_shared<platform::View>();
    leftButtonsContainerView_->setClipsToBounds(true);
    addSubview(leftButtonsContainerView_);
    rightButtonsContainerView_ = std::make_shared<platform::View>();
    rightButtonsContainerView_->setClipsToBounds(true);
    addSubview(rightButtonsContainerView_);
    leftButtonsView_ = std::make_shared<QVSwipeableCellButtonsView>();
    leftButtonsContainerView_->addSubview(leftButtonsView_);
    rightButtonsView_ = std::make_shared<QVSwipeableCellButtonsView>();
    rightButtonsContainerView_->addSubview(rightButtonsView_);

    // Covers a cell that was already in a table when its first buttons came; for the other order
    // setContainingTableView sets the same dependency. Either way a drag of the table is not taken
    // for a tap.
    if (auto table = containingTableView()) {
        tapGestureRecognizer_->requireGestureRecognizerToFail(table->panGestureRecognizer());
    }
    // These defaults are assigned here, so an owner's own values have to be set after the first
    // buttons.
    maxPreferredButtonsHeight = kMaxPreferredButtonsHeight;
    maxPreferredButtonsWidth = kMaxPreferredButtonsWidth;
    shouldHideButtonsOnSwipe = true;
}

void QVSwipeableTableViewCell::setRightButtons(
    std::vector<std::shared_ptr<platform::Button>> buttons) {
    rightButtons_ = std::move(buttons);
    initializeScrollViewIfNeeded();
    // The column gets its new width in the layout pass requested below; until then the resting
    // offsets still rest on the old one.
    rightButtonsView_->setButtons(rightButtons_);
    setNeedsLayout();
}

void QVSwipeableTableViewCell::setLeftButtons(
    std::vector<std::shared_ptr<platform::Button>> buttons) {
    leftButtons_ = std::move(buttons);
    initializeScrollViewIfNeeded();
    leftButtonsView_->setButtons(leftButtons_);
    setNeedsLayout();
}

double QVSwipeableTableViewCell::leftUtilityButtonsWidth() const {
    // The widths are rounded, so the resting offsets are whole numbers that updateCellState can
    // compare exactly.
    return leftButtonsView_ ? std::round(Frame::width(*leftButtonsView_)) : 0;
}

double QVSwipeableTableViewCell::rightUtilityButtonsWidth() const {
    const double width = rightButtonsView_ ? Frame::width(*rightButtonsView_) : 0;
    // The padding for the table's section index counts even without a right column, so this can be
    // above zero with no right buttons.
    return std::round(width + additionalRightPadding_);
}

double QVSwipeableTableViewCell::utilityButtonsPadding() const {
    return std::round(leftUtilityButtonsWidth() + rightUtilityButtonsWidth());
}

platform::Point QVSwipeableTableViewCell::contentOffsetForCellState(int64_t cellState) const {
    // With 80 of left buttons and 160 on the right, the left state rests at 0, the centre at 80
    // and the right at 240. The content starts at x 80 in the scroll view, so offset 80 shows it
    // flush with the cell.
    switch (cellState) {
    case QVSwipeableCellStateCenter:
        return {leftUtilityButtonsWidth(), 0};
    case QVSwipeableCellStateLeft:
        return {0, 0};
    case QVSwipeableCellStateRight:
        return {utilityButtonsPadding(), 0};
    default:
        return {0, 0};
    }
}

void QVSwipeableTableViewCell::scrollToState(int64_t cellState, bool animated) {
    if (!scrollView_) return;
    // state_ is left alone here; it follows through the scroll callbacks once the offset arrives.
    scrollView_->setContentOffsetAnimated(contentOffsetForCellState(cellState), animated);
}

void QVSwipeableTableViewCell::hideButtonsAnimated(bool animated) {
    scrollToState(QVSwipeableCellStateCenter, animated);
}

void QVSwipeableTableViewCell::showLeftButtonsAnimated(bool animated) {
    if (state_ != QVSwipeableCellStateLeft) scrollToState(QVSwipeableCellStateLeft, animated);
}

void QVSwipeableTableViewCell::showRightButtonsAnimated(bool animated) {
    if (state_ != QVSwipeableCellStateRight) scrollToState(QVSwipeableCellStateRight, animated);
}

void QVSwipeableTableViewCell::didMoveToSuperview() {
    platform::TableViewCell::didMoveToSuperview();
    // Lets go of the former table first, so a cell taken out of its table keeps no link to it.
    setContainingTableView(nullptr);
    // Walks up the whole chain, since the table need not be the direct superview.
    for (auto view = superview(); view; view = view->superview()) {
        if (auto table = std::dynamic_pointer_cast<platform::TableView>(view)) {
            setContainingTableView(table);
            return;
        }
    }
}

void QVSwipeableTableViewCell::stopObservingTablePan() {
    if (tablePanObserver_ && tableViewPanGestureRecognizer_)
        tableViewPanGestureRecognizer_->removeStateObserver(*tablePanObserver_);
    tablePanObserver_.reset();
}

void QVSwipeableTableViewCell::setContainingTableView(
    const std::shared_ptr<platform::TableView>& tableView) {
    // Has to come before the recognizer is replaced below, as the observer must be removed from
    // the one it was added to.
    stopObservingTablePan();
    containingTableView_ = tableView;
    tableViewPanGestureRecognizer_ = tableView ? tableView->panGestureRecognizer() : nullptr;
    if (!tableView) return;
    if (auto dataSource = tableView->dataSource()) {
        additionalRightPadding_ =
            dataSource->sectionIndexTitlesForTableView(*tableView) ? kSectionIndexPadding : 0;
    }
    tableView->setDirectionalLockEnabled(true);
    if (tapGestureRecognizer_)
        tapGestureRecognizer_->requireGestureRecognizerToFail(tableViewPanGestureRecognizer_);
    // The table's recognizer keeps this block, so a strong pointer here would keep the cell alive
    // with it.
    std::weak_ptr<platform::View> weak = sharedView();
    tablePanObserver_ = tableViewPanGestureRecognizer_->addStateObserver(
        [weak](const std::shared_ptr<platform::GestureRecognizer>&) {
            if (auto self = std::static_pointer_cast<QVSwipeableTableViewCell>(weak.lock()))
                self->tablePanStateChanged();
        });
}

void QVSwipeableTableViewCell::tablePanStateChanged() {
    auto table = containingTableView();
    // The observer reports each state change; only the start of a table drag matters here.
    if (!table ||
        tableViewPanGestureRecognizer_->state() != platform::GestureRecognizerState::Began)
        return;
    const platform::Point location = tableViewPanGestureRecognizer_->locationInView(table);
    // A drag that starts outside this cell closes its open buttons, while one that starts on it
    // leaves them as they are.
    if (!frame().contains(location) && state_ != QVSwipeableCellStateCenter &&
        shouldHideButtonsOnSwipe) {
        hideButtonsAnimated(true);
    }
}

void QVSwipeableTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    if (!scrollView_) return;
    const platform::Rect cellBounds = bounds();
    scrollContainerView_->setFrame(cellBounds);
    scrollView_->setFrame(cellBounds);

    int64_t arrangement = QVSwipeableCellButtonsViewTypeHorizontal;
    // In automatic mode the buttons are stacked once the cell is higher than
    // maxPreferredButtonsHeight; a height equal to it still keeps them side by side.
    if ((type == QVSwipeableCellTypeAutomatic &&
         cellBounds.size.height > maxPreferredButtonsHeight) ||
        type == QVSwipeableCellTypeVertical) {
        arrangement = QVSwipeableCellButtonsViewTypeVertical;
    }
    for (const auto& buttonsView : {leftButtonsView_, rightButtonsView_}) {
        // The order matters: the column shrank to its buttons on the last pass, so it gets the
        // cell's size back, then the button width, and setType lays it out with both. The widths
        // read further down are valid only after this loop.
        Frame::setSize(*buttonsView, cellBounds.size);
        buttonsView->buttonsWidth = maxPreferredButtonsWidth;
        buttonsView->setType(arrangement);
    }
    Frame::setLeft(*scrollContainerView_, leftUtilityButtonsWidth());
    Frame::setTop(*leftButtonsContainerView_, 0);
    Frame::setTop(*rightButtonsContainerView_, 0);

    // The extra width makes the right state the furthest offset: a cell 375 wide with 80 and 160
    // of buttons gets a content width of 615, and 615 - 375 = 240.
    scrollView_->setContentSize(
        {cellBounds.size.width + utilityButtonsPadding(), cellBounds.size.height});
    // Runs on the first pass only, to start at the centre; later passes keep the current offset.
    // The flag is set after the offset, so a scroll callback caused by it returns early from
    // updateCellState.
    if (!contentSizeCalculated_) {
        state_ = QVSwipeableCellStateCenter;
        scrollView_->setContentOffset(contentOffsetForCellState(QVSwipeableCellStateCenter));
        contentSizeCalculated_ = true;
    }
    updateCellState();
}

void QVSwipeableTableViewCell::updateCellState() {
    if (layoutUpdating_ || !contentSizeCalculated_ || !scrollView_) return;
    const platform::Point offset = scrollView_->contentOffset();
    // Between resting offsets no candidate matches and the former state stays. The centre is tried
    // first because it shares its offset with a side that has no width: without left buttons both
    // rest at 0, and the cell counts as closed.
    for (int64_t candidate :
         {QVSwipeableCellStateCenter, QVSwipeableCellStateLeft, QVSwipeableCellStateRight}) {
        if (offset == contentOffsetForCellState(candidate)) {
            state_ = candidate;
            break;
        }
    }
    // Where the content now stands in the cell. With 80 of left buttons, offset 0 puts it at x 80
    // and offset 240 at x -160.
    platform::Rect contentRect =
        contentView()->convertRectToView(contentView()->bounds(), sharedView());
    contentRect.size.width = frame().size.width;
    const double cellHeight = bounds().size.height;
    const double cellWidth = frame().size.width;

    // The left container fills the gap before the content, and has no width once the content
    // reaches or passes the cell's left edge.
    leftButtonsContainerView_->setFrame({0, Frame::top(*leftButtonsContainerView_),
                                         std::max(0.0, contentRect.origin.x - frame().origin.x),
                                         cellHeight});
    // The right container starts where the content ends: with the content at -160 in a cell 375
    // wide, that is x 215, leaving 160.
    const double rightLeft = cellWidth + contentRect.origin.x;
    rightButtonsContainerView_->setFrame(
        {rightLeft, Frame::top(*rightButtonsContainerView_), cellWidth - rightLeft, cellHeight});
    // Keeps the column's right edge on the container's. When 60 of a 160 wide column are uncovered
    // it stands at -100, so its last 60 show.
    Frame::setLeft(*rightButtonsView_,
                   Frame::width(*rightButtonsContainerView_) - Frame::width(*rightButtonsView_));

    // Editing closes the buttons at once and, with the line at the end of this method, stops
    // further swipes.
    if (isEditing()) {
        Frame::setWidth(*leftButtonsContainerView_, 0);
        scrollView_->setContentOffset({leftUtilityButtonsWidth(), 0});
        state_ = QVSwipeableCellStateCenter;
    }
    leftButtonsContainerView_->setHidden(Frame::width(*leftButtonsContainerView_) == 0);
    rightButtonsContainerView_->setHidden(Frame::width(*rightButtonsContainerView_) == 0);

    // The accessory is taken to be the last subview, unless that is one of the cell's own three.
    // It lies outside the scroll view, so it is moved by the content's x to travel along.
    if (accessoryType() != platform::TableViewCellAccessoryType::None && !isEditing()) {
        const auto& accessory = subviews().back();
        if (accessory != rightButtonsContainerView_ && accessory != leftButtonsContainerView_ &&
            accessory != scrollView_) {
            Frame::setX(*accessory, contentRect.size.width - Frame::width(*accessory) -
                                        kSectionIndexPadding + contentRect.origin.x);
        }
    }

    // While a swipe away from the centre is under way both recognizers are off, so it cannot end
    // in a selection. At rest both listen; with buttons open only the tap does, as it closes them.
    if (!(scrollView_->isDragging() || scrollView_->isDecelerating()) ||
        state_ != QVSwipeableCellStateCenter) {
        tapGestureRecognizer_->setEnabled(true);
        longPressGestureRecognizer_->setEnabled(state_ == QVSwipeableCellStateCenter);
    } else {
        tapGestureRecognizer_->setEnabled(false);
        longPressGestureRecognizer_->setEnabled(false);
    }
    scrollView_->setScrollEnabled(!isEditing());
}

void QVSwipeableTableViewCell::setFrame(const platform::Rect& newFrame) {
    // Holds back updateCellState while the frame is changing, including during the layout a new
    // width sets off at once. The flag is cleared last.
    layoutUpdating_ = true;
    const double oldWidth = frame().size.width;
    platform::TableViewCell::setFrame(newFrame);
    if (newFrame.size.width != oldWidth) layoutIfNeeded();
    layoutUpdating_ = false;
}

void QVSwipeableTableViewCell::didTransitionToState(uint32_t cellState) {
    platform::TableViewCell::didTransitionToState(cellState);
    // Zero means no state flag is left, as after editing; a full layout then places the columns
    // again.
    if (cellState == 0) {
        setNeedsLayout();
        layoutIfNeeded();
    }
}

void QVSwipeableTableViewCell::prepareForReuse() {
    platform::TableViewCell::prepareForReuse();
    shouldHideButtonsOnSwipe = true;
    // Closes without animation, so a recycled cell does not appear in another row with its buttons
    // sliding shut. The buttons themselves stay until they are replaced.
    hideButtonsAnimated(false);
}

void QVSwipeableTableViewCell::scrollViewDidScroll(platform::ScrollView& scrollView) {
    const double left = leftUtilityButtonsWidth();
    const double x = scrollView.contentOffset().x;
    // An offset above the left width heads for the right buttons, anything else for the left ones.
    // A move towards a side without width is put back to the centre, and the tap is turned on
    // again, as the swipe may have disabled it.
    if (x > left) {
        if (rightUtilityButtonsWidth() <= 0) {
            scrollView.setContentOffset({left, 0});
            tapGestureRecognizer_->setEnabled(true);
        }
    } else if (left <= 0) {
        scrollView.setContentOffset({0, 0});
        tapGestureRecognizer_->setEnabled(true);
    }
    // Comes before the relay, so the outer delegate finds the state and the columns already
    // matching the offset.
    updateCellState();
    if (auto delegate = scrollDelegate.lock()) delegate->scrollViewDidScroll(scrollView);
}

void QVSwipeableTableViewCell::scrollViewDidZoom(platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate.lock()) delegate->scrollViewDidZoom(scrollView);
}

void QVSwipeableTableViewCell::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate.lock()) delegate->scrollViewWillBeginDragging(scrollView);
}

void QVSwipeableTableViewCell::scrollViewWillEndDraggingWithVelocityTargetContentOffset(
    platform::ScrollView& scrollView, platform::Point velocity,
    platform::Point& targetContentOffset) {
    const double v = velocity.x;
    const double left = leftUtilityButtonsWidth();
    const double right = rightUtilityButtonsWidth();
    int64_t next = QVSwipeableCellStateCenter;
    // A positive velocity heads for the right buttons. A flick goes one state at most: with the
    // left buttons open it stops at the centre and does not run on to the right ones. The button
    // list is checked besides the width because the index padding alone makes the width non-zero.
    if (v >= kFlickVelocity) {
        const bool closes =
            state_ == QVSwipeableCellStateLeft || rightButtons_.empty() || right == 0;
        next = closes ? QVSwipeableCellStateCenter : QVSwipeableCellStateRight;
    } else if (v <= -kFlickVelocity) {
        const bool closes =
            state_ == QVSwipeableCellStateRight || leftButtons_.empty() || left == 0;
        next = closes ? QVSwipeableCellStateCenter : QVSwipeableCellStateLeft;
    } else {
        // Without a flick, the predicted stopping point decides, and a side opens when more than
        // half of it would show. With 80 left and 160 right, a target above 160 opens the right,
        // one below 40 the left, and anything between rests at the centre.
        const double target = targetContentOffset.x;
        if (target > utilityButtonsPadding() - right / 2)
            next = QVSwipeableCellStateRight;
        else if (target < left / 2)
            next = QVSwipeableCellStateLeft;
    }
    // Set ahead of the scroll's end, so the state already names where the cell is heading while it
    // glides there.
    state_ = next;
    if (state_ != QVSwipeableCellStateCenter && shouldHideButtonsOnSwipe) hideOtherVisibleRows();
    // Written back through the reference, so the scroll view comes to rest exactly on a state's
    // offset.
    targetContentOffset = contentOffsetForCellState(state_);
    if (auto delegate = scrollDelegate.lock())
        delegate->scrollViewWillEndDraggingWithVelocityTargetContentOffset(scrollView, velocity,
                                                                           targetContentOffset);
}

void QVSwipeableTableViewCell::hideOtherVisibleRows() {
    auto table = containingTableView();
    if (!table) return;
    for (const auto& cell : table->visibleCells()) {
        // This cell is the one being opened, so it must not close itself; cells of other types
        // have no buttons to close.
        if (cell.get() == this) continue;
        if (auto swipeable = std::dynamic_pointer_cast<QVSwipeableTableViewCell>(cell))
            swipeable->hideButtonsAnimated(true);
    }
}

void QVSwipeableTableViewCell::scrollViewDidEndDraggingWillDecelerate(
    platform::ScrollView& scrollView, bool decelerate) {
    // With no glide to follow, the end of deceleration is not reported, so the tap has to come
    // back here.
    if (!decelerate) tapGestureRecognizer_->setEnabled(true);
    if (auto delegate = scrollDelegate.lock())
        delegate->scrollViewDidEndDraggingWillDecelerate(scrollView, decelerate);
}

void QVSwipeableTableViewCell::scrollViewWillBeginDecelerating(platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate.lock())
        delegate->scrollViewWillBeginDecelerating(scrollView);
}

void QVSwipeableTableViewCell::scrollViewDidEndDecelerating(platform::ScrollView& scrollView) {
    // The offset has settled, so the state and the recognizers can be brought in line with it.
    updateCellState();
    if (auto delegate = scrollDelegate.lock()) delegate->scrollViewDidEndDecelerating(scrollView);
}

void QVSwipeableTableViewCell::scrollViewDidEndScrollingAnimation(
    platform::ScrollView& scrollView) {
    // An animated scrollToState ends here, without any deceleration.
    updateCellState();
    if (auto delegate = scrollDelegate.lock())
        delegate->scrollViewDidEndScrollingAnimation(scrollView);
}

std::shared_ptr<platform::View>
QVSwipeableTableViewCell::viewForZoomingInScrollView(platform::ScrollView& scrollView) {
    auto delegate = scrollDelegate.lock();
    return delegate ? delegate->viewForZoomingInScrollView(scrollView) : nullptr;
}

void QVSwipeableTableViewCell::scrollViewWillBeginZoomingWithView(
    platform::ScrollView& scrollView, const std::shared_ptr<platform::View>& view) {
    if (auto delegate = scrollDelegate.lock())
        delegate->scrollViewWillBeginZoomingWithView(scrollView, view);
}

void QVSwipeableTableViewCell::scrollViewDidEndZoomingWithViewAtScale(
    platform::ScrollView& scrollView, const std::shared_ptr<platform::View>& view, double scale) {
    if (auto delegate = scrollDelegate.lock())
        delegate->scrollViewDidEndZoomingWithViewAtScale(scrollView, view, scale);
}

bool QVSwipeableTableViewCell::scrollViewShouldScrollToTop(platform::ScrollView& scrollView) {
    auto delegate = scrollDelegate.lock();
    // Without an outer delegate the answer is yes, so scrolling to the top is not blocked.
    return delegate ? delegate->scrollViewShouldScrollToTop(scrollView) : true;
}

void QVSwipeableTableViewCell::scrollViewDidScrollToTop(platform::ScrollView& scrollView) {
    if (auto delegate = scrollDelegate.lock()) delegate->scrollViewDidScrollToTop(scrollView);
}

bool QVSwipeableTableViewCell::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
    const std::shared_ptr<platform::GestureRecognizer>& otherGestureRecognizer) {
    const std::shared_ptr<platform::GestureRecognizer> tablePan = tableViewPanGestureRecognizer_;
    const std::shared_ptr<platform::GestureRecognizer> press = longPressGestureRecognizer_;
    // Without both recognizers the comparisons below could match null against null.
    if (!tablePan || !press) return false;
    // The long press may run beside the table's pan, whichever of the two asks, so a resting
    // finger can still begin to scroll the table. Other pairs exclude each other.
    return (gestureRecognizer == tablePan && otherGestureRecognizer == press) ||
           (gestureRecognizer == press && otherGestureRecognizer == tablePan);
}

bool QVSwipeableTableViewCell::gestureRecognizerShouldReceiveTouch(
    const std::shared_ptr<platform::GestureRecognizer>&,
    const std::shared_ptr<platform::Touch>& touch) {
    // A touch on a control in the content belongs to that control and must not select the row as
    // well.
    return !std::dynamic_pointer_cast<platform::Control>(touch->view());
}

bool QVSwipeableTableViewCell::shouldHighlight() {
    auto table = containingTableView();
    // With no table, delegate or index path to ask, highlighting is allowed.
    if (!table) return true;
    auto delegate = table->delegate();
    auto indexPath =
        table->indexPathForCell(std::static_pointer_cast<platform::TableViewCell>(sharedView()));
    if (!delegate || !indexPath) return true;
    return delegate->tableViewShouldHighlightRowAtIndexPath(*table, *indexPath);
}

void QVSwipeableTableViewCell::selectCell() {
    // With buttons open the row cannot be selected; the tap is used to close them.
    if (state_ != QVSwipeableCellStateCenter) return;
    auto table = containingTableView();
    if (!table) return;
    auto indexPath =
        table->indexPathForCell(std::static_pointer_cast<platform::TableViewCell>(sharedView()));
    auto delegate = table->delegate();
    if (delegate && indexPath)
        indexPath = delegate->tableViewWillSelectRowAtIndexPath(*table, *indexPath);
    if (!indexPath) return;
    table->selectRowAtIndexPathAnimatedScrollPosition(*indexPath, false,
                                                      platform::TableViewScrollPosition::None);
    if (delegate) delegate->tableViewDidSelectRowAtIndexPath(*table, *indexPath);
}

void QVSwipeableTableViewCell::deselectCell() {
    if (state_ != QVSwipeableCellStateCenter) return;
    auto table = containingTableView();
    if (!table) return;
    auto indexPath =
        table->indexPathForCell(std::static_pointer_cast<platform::TableViewCell>(sharedView()));
    auto delegate = table->delegate();
    // The mirror of selectCell: the delegate can redirect or refuse here too, and hears of the
    // change only after the table has made it.
    if (delegate && indexPath)
        indexPath = delegate->tableViewWillDeselectRowAtIndexPath(*table, *indexPath);
    if (!indexPath) return;
    table->deselectRowAtIndexPathAnimated(*indexPath, false);
    if (delegate) delegate->tableViewDidDeselectRowAtIndexPath(*table, *indexPath);
}

void QVSwipeableTableViewCell::scrollViewTapped(
    const std::shared_ptr<platform::GestureRecognizer>&) {
    // The first tap on an open cell only closes it; selecting takes a second one.
    if (state_ != QVSwipeableCellStateCenter) {
        hideButtonsAnimated(true);
        return;
    }
    // A selected row is deselected without asking shouldHighlight, which guards new selections
    // only.
    if (isSelected())
        deselectCell();
    else if (shouldHighlight())
        selectCell();
}

void QVSwipeableTableViewCell::scrollViewLongPressed(
    const std::shared_ptr<platform::GestureRecognizer>& recognizer) {
    switch (recognizer->state()) {
    case platform::GestureRecognizerState::Began:
        // Highlights as soon as the press is recognized, before the finger lifts, and only if the
        // table's delegate allows it.
        if (!isHighlighted() && shouldHighlight()) setHighlightedAnimated(true, false);
        break;
    case platform::GestureRecognizerState::Ended:
        setHighlightedAnimated(false, false);
        // Lifting the finger after a long press counts as a tap, so it selects or deselects the
        // row. A cancelled press, such as one the system interrupts, only loses its highlight.
        scrollViewTapped(recognizer);
        break;
    case platform::GestureRecognizerState::Cancelled:
        setHighlightedAnimated(false, false);
        break;
    default:
        break;
    }
}
