/*
 * Checks how a scroll view with auto-scroll enabled makes room for the keyboard when a field
 * inside it takes focus. Focusing a field that the keyboard affects raises the bottom insets,
 * turns scrolling on and moves the offset. Resigning puts the insets and the scroll flag back but
 * leaves the offset where it is. The keyboard driver is shared by the whole process, so the
 * fixture resets it before and after each test.
 */
#include "Kit/KVBExtensions/KVBKeyboardAutoScroll/UIScrollView+KVBKeyboardAutoScroll.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TextField.h"
#include "tests/Kit/KitFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using platform::EdgeInsets;
using platform::Point;
using platform::Rect;
using platform::ScrollView;
using platform::TextField;

namespace {

// A full-screen form with a field at a chosen place; the keyboard is 216 points high, its top at
// 451.
class AutoScrollTest : public testing::Test {
protected:
    AutoScrollTest() {
        platform::KeyboardDriver::shared().reset();
        form->setContentSize({375, 2000});
        form->setContentInset({20, 0, 10, 0});
        form->setScrollIndicatorInsets({5, 0, 7, 0});
        // Scrolling starts disabled and the bottom insets are 10 and 7, so restored values can be
        // told apart from defaults and from the raised 216.
        form->setScrollEnabled(false);
        screen.root->addSubview(form);
        KVBKeyboardAutoScroll::setAutoScrollEnable(*form, true);
    }
    ~AutoScrollTest() override {
        platform::KeyboardDriver::shared().reset();
        kittest::drainMainQueue();
    }

    std::shared_ptr<TextField> fieldAt(double y) {
        auto field = std::make_shared<TextField>(Rect{16, y, 300, 44});
        form->addSubview(field);
        return field;
    }

    kittest::ScreenWindow screen;
    std::shared_ptr<ScrollView> form = std::make_shared<ScrollView>(Rect{0, 0, 375, 667});
};

} // namespace

TEST_F(AutoScrollTest, AHalfCoveredFieldRisesByTheCoveredHeightAndEverythingComesBack) {
    form->setContentOffset({0, 100});
    // On screen at 600 - 100 = 500 to 544: 93 points under the keyboard.
    auto field = fieldAt(600);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(form->contentInset(), (EdgeInsets{20, 0, 216, 0}));
    EXPECT_EQ(form->scrollIndicatorInsets(), (EdgeInsets{5, 0, 216, 0}));
    EXPECT_TRUE(form->isScrollEnabled());
    EXPECT_EQ(form->contentOffset(), (Point{0, 193}));

    // Another field taking over recomputes without saving again.
    auto second = fieldAt(1000);
    form->setContentOffset({0, 500});
    ASSERT_TRUE(second->becomeFirstResponder());
    EXPECT_EQ(form->contentOffset(), (Point{0, 500 + 93}));

    // The bottom insets return to 10 and 7, not 216, because the handover kept the values saved at
    // the first focus.
    second->resignFirstResponder();
    EXPECT_EQ(form->contentInset(), (EdgeInsets{20, 0, 10, 0}));
    EXPECT_EQ(form->scrollIndicatorInsets(), (EdgeInsets{5, 0, 7, 0}));
    EXPECT_FALSE(form->isScrollEnabled());
    EXPECT_EQ(form->contentOffset(), (Point{0, 593}));
}

TEST_F(AutoScrollTest, AFieldIsNeverRaisedAboveTheTopInsetAndOneAboveTheBandComesDown) {
    // The first field spans 430 to 930 on screen, 479 points past the keyboard's top, yet rises
    // just 410. The second starts at 250 - 300 = -50 and must come down 70 to reach the inset of
    // 20, giving 230. The third, at 200 to 244, already lies between 20 and 451.
    struct Case {
        const char* name;
        double offset;
        double fieldY;
        double height;
        double expected;
    } cases[] = {
        // A tall field low on screen: raised only until its top meets the top inset.
        {"raised no further than its top allows", 0, 430, 500, 430 - 20},
        {"above the band", 300, 250, 44, 300 - (20 - (250 - 300))},
        {"already clear", 0, 200, 44, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = std::make_shared<TextField>(Rect{16, c.fieldY, 300, c.height});
        form->addSubview(field);
        form->setContentOffset({0, c.offset});
        ASSERT_TRUE(field->becomeFirstResponder());
        EXPECT_EQ(form->contentOffset().y, c.expected);
        // Resigning restores the insets, so the next case starts with a bottom inset of 10 again.
        field->resignFirstResponder();
        field->removeFromSuperview();
    }
}

TEST_F(AutoScrollTest, AKeyboardThatDoesNotReachTheListChangesNothingButStillRestores) {
    // The list now ends at 400, above the keyboard's top at 451, so there is no overlap to make
    // room for.
    form->setFrame({0, 0, 375, 400});
    auto field = fieldAt(300);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(form->contentInset(), (EdgeInsets{20, 0, 10, 0}));
    EXPECT_FALSE(form->isScrollEnabled());
    field->resignFirstResponder();
    EXPECT_FALSE(form->isScrollEnabled());

    // A bottom view below the list decides instead.
    auto toolbar = std::make_shared<platform::View>(Rect{0, 420, 375, 200});
    // The toolbar ends at 420 + 200 = 620, so the inset is measured from there: 620 - 451 = 169.
    screen.root->addSubview(toolbar);
    KVBKeyboardAutoScroll::setBottomView(*form, toolbar);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(form->contentInset().bottom, 620 - 451);
}

TEST_F(AutoScrollTest, SwitchedOffItHearsNothingAndLeavesRaisedInsetsInPlace) {
    auto field = fieldAt(600);
    ASSERT_TRUE(field->becomeFirstResponder());
    // Disabling happens while the keyboard is up, so the resign below no longer reaches the form
    // and 216 is not put back to 10.
    KVBKeyboardAutoScroll::setAutoScrollEnable(*form, false);
    EXPECT_FALSE(KVBKeyboardAutoScroll::isAutoScrollEnable(*form));
    field->resignFirstResponder();
    EXPECT_EQ(form->contentInset().bottom, 216);

    auto elsewhere = std::make_shared<ScrollView>(Rect{0, 0, 375, 667});
    EXPECT_FALSE(KVBKeyboardAutoScroll::isAutoScrollEnable(*elsewhere));
    EXPECT_EQ(KVBKeyboardAutoScroll::firstResponderViewInView(elsewhere), nullptr);
}
