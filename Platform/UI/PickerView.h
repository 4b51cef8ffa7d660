#pragma once

#include "Platform/UI/TouchResponder.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class PickerViewDataSource;
class PickerViewDelegate;

// Spinning wheels (components) of rows, side by side and centred in the view. Each wheel shows
// its selected row in the middle with two rows above and below; those rows are asked of the
// delegate (a view, else a title shown in a label) when the wheel is laid out after its
// selection or content changed. The counts are asked when first needed (a new data source is
// asked then) and at once on reload; a selection beyond a reloaded wheel's rows moves to its last
// row. A finger turns a wheel as on a device: a drag spins it by the rows it travelled, a tap on a
// row off the middle spins that row into the middle; either way the delegate hears of the row
// that rests there. Main thread only.
class PickerView : public View, public TouchResponder {
public:
    PickerView();
    explicit PickerView(const Rect& frame);
    ~PickerView() override;

    std::shared_ptr<PickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<PickerViewDataSource> dataSource);
    std::shared_ptr<PickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<PickerViewDelegate> delegate);
    bool showsSelectionIndicator() const { return showsSelectionIndicator_; }
    void setShowsSelectionIndicator(bool shows) { showsSelectionIndicator_ = shows; }

    int64_t numberOfComponents();
    int64_t numberOfRowsInComponent(int64_t component);
    // The width and row height the wheel is laid out with.
    Size rowSizeForComponent(int64_t component);
    // -1 when the wheel has no rows (or does not exist).
    int64_t selectedRowInComponent(int64_t component);
    // Programmatic: no delegate callback. A row outside the wheel is ignored.
    void selectRowInComponentAnimated(int64_t row, int64_t component, bool animated);
    void reloadComponent(int64_t component);
    void reloadAllComponents();
    // The view showing a row, when the row is on show.
    std::shared_ptr<View> viewForRowForComponent(int64_t row, int64_t component) const;

    // The member spins a wheel until the row rests in the middle: the delegate hears of it.
    void spinComponentToRow(int64_t component, int64_t row);

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

    // The platform picker's size: 320 by 216 points.
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    std::string describe() const override;

private:
    struct Component {
        int64_t rows = 0;
        int64_t selected = 0;
        bool dirty = true;
        std::shared_ptr<View> column;
        std::map<int64_t, std::shared_ptr<View>> rowViews;
    };

    void ensureLoaded();
    Component* component(int64_t index);
    int64_t askRows(int64_t index);
    void fillColumn(int64_t index, Component& component, Size rowSize);

    std::weak_ptr<PickerViewDataSource> dataSource_;
    std::weak_ptr<PickerViewDelegate> delegate_;
    bool showsSelectionIndicator_ = false;
    bool loaded_ = false;
    std::vector<Component> components_;
    // The wheel under the finger and where it went down, while a finger is on the picker.
    std::optional<int64_t> touchedComponent_;
    Point touchStart_;
};

} // namespace platform
