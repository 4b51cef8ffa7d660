/*
 * Turns a data source's counts and a delegate's views or titles into columns of up to five rows
 * each. Counts load lazily through ensureLoaded(). A changed selection or count marks its wheel
 * dirty and requests layout, and layoutSubviews() then places the columns and refills the dirty
 * ones. A touch is tracked from touchesBegan() to touchesEnded(), which turns it into a row step
 * for spinComponentToRow(), the one path that tells the delegate of a selection.
 */
#include "Platform/UI/PickerView.h"

#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/PickerViewDataSource.h"
#include "Platform/UI/PickerViewDelegate.h"
#include "Platform/UI/Touch.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace platform {

namespace {

constexpr double kDefaultRowHeight = 32;
// Rows on show above and below the selected one.
constexpr int64_t kRowsAround = 2;
constexpr Size kNaturalSize{320, 216};

} // namespace

PickerView::PickerView() : PickerView(Rect::zero()) {}

PickerView::PickerView(const Rect& frame) : View(frame) {}

PickerView::~PickerView() = default;

void PickerView::setDataSource(std::weak_ptr<PickerViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    // Only drops the loaded state; the new source is asked when something next calls
    // ensureLoaded(), at the latest in layout.
    loaded_ = false;
    setNeedsLayout();
}

void PickerView::setDelegate(std::weak_ptr<PickerViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    // Rows on show came from the former delegate, so each wheel is refilled; the counts belong to
    // the data source and stay.
    for (Component& component : components_)
        component.dirty = true;
    setNeedsLayout();
}

int64_t PickerView::askRows(int64_t index) {
    auto source = dataSource();
    return source ? std::max<int64_t>(0, source->pickerViewNumberOfRowsInComponent(*this, index))
                  : 0;
}

void PickerView::ensureLoaded() {
    if (loaded_) return;
    // Set before the source is asked, so a source that queries the picker from its callback
    // returns at once instead of recursing; it sees the old components until the swap below.
    loaded_ = true;
    auto source = dataSource();
    const int64_t count =
        source ? std::max<int64_t>(0, source->numberOfComponentsInPickerView(*this)) : 0;
    std::vector<Component> components(static_cast<size_t>(count));
    for (size_t i = 0; i < components.size(); ++i) {
        components[i].rows = askRows(static_cast<int64_t>(i));
        // Selections carry over by wheel index and are then clamped: row 7 of a wheel that now has
        // 5 rows becomes 4. An empty wheel stores 0, which selectedRowInComponent() reports as -1.
        if (i < components_.size()) components[i].selected = components_[i].selected;
        components[i].selected = std::clamp<int64_t>(components[i].selected, 0,
                                                     std::max<int64_t>(0, components[i].rows - 1));
    }
    // The new components start without a column and dirty, so the old columns must leave the view
    // here; layout builds fresh ones.
    for (Component& old : components_) {
        if (old.column) old.column->removeFromSuperview();
    }
    components_ = std::move(components);
    setNeedsLayout();
}

PickerView::Component* PickerView::component(int64_t index) {
    ensureLoaded();
    if (index < 0 || index >= static_cast<int64_t>(components_.size())) return nullptr;
    return &components_[static_cast<size_t>(index)];
}

int64_t PickerView::numberOfComponents() {
    ensureLoaded();
    return static_cast<int64_t>(components_.size());
}

int64_t PickerView::numberOfRowsInComponent(int64_t index) {
    const Component* c = component(index);
    return c ? c->rows : 0;
}

Size PickerView::rowSizeForComponent(int64_t index) {
    if (!component(index)) return Size::zero();
    auto d = delegate();
    // The wheel was found, so components_ is not empty and the division is never by zero.
    const double share = bounds().size.width / static_cast<double>(components_.size());
    const auto width = d ? d->pickerViewWidthForComponent(*this, index) : std::nullopt;
    const auto height = d ? d->pickerViewRowHeightForComponent(*this, index) : std::nullopt;
    return {width.value_or(share), height.value_or(kDefaultRowHeight)};
}

int64_t PickerView::selectedRowInComponent(int64_t index) {
    const Component* c = component(index);
    return c && c->rows > 0 ? c->selected : -1;
}

void PickerView::selectRowInComponentAnimated(int64_t row, int64_t index, bool) {
    QV_ASSERT_MAIN_THREAD();
    Component* c = component(index);
    if (!c || row < 0 || row >= c->rows || row == c->selected) return;
    c->selected = row;
    c->dirty = true;
    setNeedsLayout();
}

void PickerView::reloadComponent(int64_t index) {
    QV_ASSERT_MAIN_THREAD();
    Component* c = component(index);
    if (!c) return;
    c->rows = askRows(index);
    // The inner max keeps the upper bound at 0 for an empty wheel, since std::clamp needs bounds
    // in order.
    c->selected = std::clamp<int64_t>(c->selected, 0, std::max<int64_t>(0, c->rows - 1));
    c->dirty = true;
    setNeedsLayout();
}

void PickerView::reloadAllComponents() {
    QV_ASSERT_MAIN_THREAD();
    loaded_ = false;
    ensureLoaded();
}

// Does not load or lay out: a row is found only once fillColumn() has put it in rowViews.
std::shared_ptr<View> PickerView::viewForRowForComponent(int64_t row, int64_t index) const {
    if (index < 0 || index >= static_cast<int64_t>(components_.size())) return nullptr;
    const auto& views = components_[static_cast<size_t>(index)].rowViews;
    auto it = views.find(row);
    return it == views.end() ? nullptr : it->second;
}

void PickerView::spinComponentToRow(int64_t index, int64_t row) {
    QV_ASSERT_MAIN_THREAD();
    Component* c = component(index);
    if (!c || row < 0 || row >= c->rows) return;
    if (row != c->selected) {
        c->selected = row;
        c->dirty = true;
        setNeedsLayout();
    }
    // Holds a shared picker until the delegate returns, in case the callback drops its last owner.
    // The delegate is told even when the row was already selected, and reads the new selection.
    auto self = weak_from_this().lock();
    if (auto d = delegate()) d->pickerViewDidSelectRowInComponent(*this, row, index);
}

void PickerView::touchesBegan(const Touches& touches) {
    touchedComponent_.reset();
    if (touches.empty()) return;
    ensureLoaded();
    touchStart_ = touches.front()->locationInView(sharedView());
    for (size_t i = 0; i < components_.size(); ++i) {
        const auto& column = components_[i].column;
        // A wheel that has not been laid out has no column and cannot be touched.
        if (!column) continue;
        const Rect frame = column->frame();
        if (touchStart_.x >= frame.origin.x && touchStart_.x < frame.origin.x + frame.size.width)
            touchedComponent_ = static_cast<int64_t>(i);
    }
}

void PickerView::touchesMoved(const Touches&) {}

void PickerView::touchesEnded(const Touches& touches) {
    // Takes the index and clears it in one step, so no touch state is left behind on the early
    // returns.
    auto index = std::exchange(touchedComponent_, std::nullopt);
    Component* c = index ? component(*index) : nullptr;
    if (!c || c->rows == 0 || touches.empty()) return;
    const double rowHeight = rowSizeForComponent(*index).height;
    if (rowHeight <= 0) return;
    const Point end = touches.front()->locationInView(sharedView());
    const double travelled = end.y - touchStart_.y;
    int64_t steps = 0;
    // Half a row separates a drag from a tap. With rows of 32, a drag of 70 down rounds to 2 rows
    // and steps -2.
    if (std::abs(travelled) >= rowHeight / 2) {
        // Dragging down brings the rows above into the middle.
        steps = -static_cast<int64_t>(std::lround(travelled / rowHeight));
    } else {
        // A tap counts rows from the picker's middle: in a height of 216, a tap at 150 lies 42
        // below 108, which rounds to 1 step.
        const double middle = bounds().size.height / 2;
        steps = static_cast<int64_t>(std::lround((end.y - middle) / rowHeight));
    }
    if (steps == 0) return;
    spinComponentToRow(*index, std::clamp<int64_t>(c->selected + steps, 0, c->rows - 1));
}

void PickerView::touchesCancelled(const Touches&) {
    touchedComponent_.reset();
}

Size PickerView::sizeThatFits(Size) const {
    return kNaturalSize;
}

void PickerView::layoutSubviews() {
    ensureLoaded();
    auto self = weak_from_this().lock();
    const Rect b = bounds();
    std::vector<Size> sizes;
    double total = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        sizes.push_back(rowSizeForComponent(static_cast<int64_t>(i)));
        total += sizes.back().width;
    }
    // Centres the wheels as a group: two of width 100 in a picker of 320 start at 60. A total
    // wider than the picker starts at a negative x.
    double x = (b.size.width - total) / 2;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = components_[i];
        if (!c.column) {
            c.column = std::make_shared<View>();
            c.column->setClipsToBounds(true);
            addSubview(c.column);
        }
        const Rect frame{x, 0, sizes[i].width, b.size.height};
        if (c.column->frame() != frame) {
            c.column->setFrame(frame);
            // Row frames derive from the column's size, so a changed frame means a refill.
            c.dirty = true;
        }
        x += sizes[i].width;
        if (c.dirty) fillColumn(static_cast<int64_t>(i), c, sizes[i]);
    }
}

void PickerView::fillColumn(int64_t index, Component& c, Size rowSize) {
    // Cleared before the delegate is called, so a change it makes during the fill marks the wheel
    // dirty again and is not lost.
    c.dirty = false;
    auto d = delegate();
    std::map<int64_t, std::shared_ptr<View>> old = std::move(c.rowViews);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    c.rowViews.clear();
    std::vector<std::shared_ptr<View>> spare;
    for (auto& [row, view] : old) {
        // Only views of rows leaving the window are spare. Moving the selection from 5 to 6 frees
        // row 3, whose view is offered to row 8, while rows 4 to 7 are offered their own.
        if (row < c.selected - kRowsAround || row > c.selected + kRowsAround) spare.push_back(view);
    }
    // Top of the selected row: a column of 216 with rows of 32 gives 92, and the next row starts
    // at 124.
    const double middle = (c.column->bounds().size.height - rowSize.height) / 2;
    for (int64_t row = std::max<int64_t>(0, c.selected - kRowsAround);
         row <= std::min(c.rows - 1, c.selected + kRowsAround); ++row) {
        std::shared_ptr<View> reusing;
        if (auto it = old.find(row); it != old.end()) {
            reusing = it->second;
        } else if (!spare.empty()) {
            reusing = spare.back();
            spare.pop_back();
        }
        auto view = d ? d->pickerViewViewForRowForComponentReusingView(*this, row, index, reusing)
                      : nullptr;
        if (!view) {
            // Without a delegate view, the offered view is kept only if it is a label; otherwise a
            // new one is made. Its text is overwritten, so no earlier title remains.
            auto label = std::dynamic_pointer_cast<Label>(reusing);
            if (!label) label = std::make_shared<Label>();
            const auto title =
                d ? d->pickerViewTitleForRowForComponent(*this, row, index) : std::nullopt;
            label->setText(title.value_or(""));
            label->setTextAlignment(TextAlignment::Center);
            view = label;
        }
        view->setFrame({0, middle + static_cast<double>(row - c.selected) * rowSize.height,
                        rowSize.width, rowSize.height});
        if (view->superview() != c.column) c.column->addSubview(view);
        c.rowViews[row] = view;
    }
    // Compares views rather than rows, because a view from a departed row may now show another one
    // and must stay in the column.
    std::set<const View*> shown;
    for (const auto& [row, view] : c.rowViews)
        shown.insert(view.get());
    for (const auto& [row, view] : old) {
        if (!shown.contains(view.get())) view->removeFromSuperview();
    }
    // Top to bottom among the column's subviews, for the screen dump.
    size_t position = 0;
    for (const auto& [row, view] : c.rowViews)
        c.column->insertSubviewAtIndex(view, position++);
}

// Prints selected/count for each wheel, as in selected=[2/5,-1/0]. It does not load, so the list
// is empty before the first load.
std::string PickerView::describe() const {
    std::string text = View::describe() + " selected=[";
    for (size_t i = 0; i < components_.size(); ++i) {
        const Component& c = components_[i];
        text += (i ? "," : "") + std::to_string(c.rows > 0 ? c.selected : -1) + "/" +
                std::to_string(c.rows);
    }
    return text + "]";
}

} // namespace platform
