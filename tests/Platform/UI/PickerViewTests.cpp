/*
 * Checks how a picker view lays out its wheels, keeps a selection for each and reports changes to
 * its delegate. One object serves as data source and delegate: its row counts and width can be
 * altered between calls to see when the picker asks again, and its journal shows which changes are
 * reported. Selecting from code stays silent, while a spin or a finger that settles on a new row
 * is reported.
 */
#include "Platform/UI/Label.h"
#include "Platform/UI/PickerView.h"
#include "Platform/UI/PickerViewDataSource.h"
#include "Platform/UI/PickerViewDelegate.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Label;
using platform::PickerView;
using platform::Rect;
using platform::Size;
using platform::View;

namespace {

class Wheels : public platform::PickerViewDataSource, public platform::PickerViewDelegate {
public:
    std::vector<int64_t> rows{10, 3};
    // While this is empty the picker chooses the width itself: two wheels in 320 points get 160
    // each.
    std::optional<double> firstWidth;
    std::vector<std::string> journal;

    int64_t numberOfComponentsInPickerView(PickerView&) override {
        return static_cast<int64_t>(rows.size());
    }
    int64_t pickerViewNumberOfRowsInComponent(PickerView&, int64_t component) override {
        return rows[static_cast<size_t>(component)];
    }
    std::optional<double> pickerViewWidthForComponent(PickerView&, int64_t component) override {
        return component == 0 ? firstWidth : std::nullopt;
    }
    std::optional<std::string> pickerViewTitleForRowForComponent(PickerView&, int64_t row,
                                                                 int64_t component) override {
        return std::to_string(component) + ":" + std::to_string(row);
    }
    std::shared_ptr<View>
    pickerViewViewForRowForComponentReusingView(PickerView&, int64_t row, int64_t component,
                                                const std::shared_ptr<View>& view) override {
        // Null for component 0 makes the picker fall back on the row's title, shown in a label;
        // component 1 supplies plain views instead.
        if (component != 1) return nullptr;
        auto shown = view ? view : std::make_shared<View>();
        // A view handed back for reuse may still carry another row's tag, so the tag is set
        // whether the view is new or reused.
        shown->setTag(100 + row);
        return shown;
    }
    void pickerViewDidSelectRowInComponent(PickerView&, int64_t row, int64_t component) override {
        journal.push_back("didSelect " + std::to_string(row) + " in " + std::to_string(component));
    }
};

std::string title(PickerView& picker, int64_t row, int64_t component) {
    // The cast gives null both for a row without a view and for a view that is no label, so "-"
    // can mean either.
    auto label = std::dynamic_pointer_cast<Label>(picker.viewForRowForComponent(row, component));
    return label ? label->text() : "-";
}

} // namespace

TEST(PickerView, ShowsTheRowsAroundTheSelection) {
    auto wheels = std::make_shared<Wheels>();
    auto picker = std::make_shared<PickerView>(Rect{0, 0, 320, 216});
    picker->setDataSource(wheels);
    picker->setDelegate(wheels);
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->numberOfRowsInComponent(0), 10);
    EXPECT_EQ(picker->rowSizeForComponent(1), (Size{160, 32}));
    // The width changes after the delegate was set and no reload follows, so the picker must not
    // have settled the width in setDelegate.
    wheels->firstWidth = 100;
    EXPECT_EQ(picker->rowSizeForComponent(0), (Size{100, 32}));

    picker->selectRowInComponentAnimated(5, 0, false);
    picker->layoutIfNeeded();
    EXPECT_TRUE(wheels->journal.empty());
    EXPECT_EQ(picker->selectedRowInComponent(0), 5);
    EXPECT_EQ(title(*picker, 5, 0), "0:5");
    EXPECT_EQ(title(*picker, 3, 0), "0:3");
    EXPECT_EQ(title(*picker, 7, 0), "0:7");
    // The selected row starts at (216 - 32) / 2 = 92. Row 7 therefore ends at y 188, while row 8
    // would end at 220, past the picker's height, and has no view.
    EXPECT_EQ(picker->viewForRowForComponent(8, 0), nullptr);
    // The selected row sits in the middle of its wheel.
    EXPECT_EQ(picker->viewForRowForComponent(5, 0)->frame(), (Rect{0, 92, 100, 32}));
    EXPECT_EQ(picker->viewForRowForComponent(1, 1)->tag(), 101);
    EXPECT_EQ(picker->viewForRowForComponent(3, 1), nullptr);
}

TEST(PickerView, SpinningTellsTheDelegateAndReloadKeepsASelectionInRange) {
    auto wheels = std::make_shared<Wheels>();
    auto picker = std::make_shared<PickerView>();
    picker->sizeToFit();
    EXPECT_EQ(picker->frame().size, (Size{320, 216}));
    picker->setDataSource(wheels);
    picker->setDelegate(wheels);
    picker->spinComponentToRow(0, 8);
    EXPECT_EQ(wheels->journal, (std::vector<std::string>{"didSelect 8 in 0"}));
    // Row 42 does not exist and the call is ignored. A clamped selection would read 9 here, not 8.
    picker->selectRowInComponentAnimated(42, 0, false);
    EXPECT_EQ(picker->selectedRowInComponent(0), 8);

    // New counts take effect on reload, wheel by wheel. Selection 8 does not fit four rows and
    // moves to the last one, 3; a wheel left without rows has selection -1.
    wheels->rows = {4, 0};
    picker->reloadComponent(0);
    EXPECT_EQ(picker->selectedRowInComponent(0), 3);
    EXPECT_EQ(picker->numberOfRowsInComponent(1), 3) << "only the reloaded wheel is asked";
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRowInComponent(1), -1);
    picker->layoutIfNeeded();
    EXPECT_EQ(title(*picker, 3, 0), "0:3");
    // Each pair in the brackets is a wheel's selected row and its row count.
    EXPECT_EQ(picker->describe(), "PickerView (0,0,320,216) selected=[3/4,-1/0]");
}

TEST(PickerView, AFingerTurnsTheWheelItTouches) {
    qvtest::ScreenWindow screen;
    auto wheels = std::make_shared<Wheels>();
    auto picker = screen.add<PickerView>(Rect{0, 300, 320, 216});
    picker->setDataSource(wheels);
    picker->setDelegate(wheels);
    picker->selectRowInComponentAnimated(5, 0, false);
    picker->layoutIfNeeded();
    platform::TouchSynthesizer finger;
    // Rows are 32 points high; the middle row's centre is 108 points down the picker.
    struct Case {
        const char* name;
        platform::Point from;
        platform::Point to;
        std::vector<std::string> journal;
        int64_t selected;
    };
    // The cases run in order, each from the selection the one before left. The middle is at y 300
    // + 108 = 408. Moving up 64 points turns two rows, 5 to 7; moving down 324 is over ten rows
    // and stops at 0. A tap at 440 is one row below the middle, one at 472 two rows. The 12-point
    // wobble is under half a row, so the wheel settles back and nothing is reported.
    const Case cases[] = {
        {"drag up two rows", {80, 400}, {80, 336}, {"didSelect 7 in 0"}, 7},
        {"drag down past the top", {80, 336}, {80, 660}, {"didSelect 0 in 0"}, 0},
        {"tap the row below the middle", {80, 440}, {80, 440}, {"didSelect 1 in 0"}, 1},
        {"tap the middle row", {80, 408}, {80, 408}, {}, 1},
        {"a short wobble", {80, 408}, {80, 420}, {}, 1},
        {"tap on the other wheel", {240, 472}, {240, 472}, {"didSelect 2 in 1"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wheels->journal.clear();
        ASSERT_TRUE(finger.touchDown(c.from));
        // Taps pass the same point again, so taps and drags share one sequence of calls.
        finger.touchMove(c.to);
        finger.touchUp();
        picker->layoutIfNeeded();
        EXPECT_EQ(wheels->journal, c.journal);
        EXPECT_EQ(picker->selectedRowInComponent(0), c.selected);
    }
    EXPECT_EQ(title(*picker, 1, 0), "0:1");
}
