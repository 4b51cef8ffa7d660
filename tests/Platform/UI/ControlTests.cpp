/*
 * Drives the button, switch, segmented control and page control by calling their tracking methods
 * directly with points, so no window or touch object is needed. Each test registers closures or
 * target objects through addTarget, plays a sequence of begin, continue, end or cancel, and then
 * compares what the handlers recorded with the expected list or count. The recorder is usually
 * cleared or kept running between steps, so the order of the steps inside a test matters. Button
 * title, image, colour and layout are checked by reading the label and image view after a state
 * change.
 */
#include "Platform/UI/Button.h"
#include "Platform/UI/PageControl.h"
#include "Platform/UI/SegmentedControl.h"
#include "Platform/UI/Switch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Button;
using platform::Color;
using platform::Control;
using platform::ControlEvents;
using platform::ControlState;
using platform::Image;
using platform::PageControl;
using platform::Point;
using platform::Rect;
using platform::SegmentedControl;
using platform::Size;
using platform::Switch;

namespace {

// A target that records which of its actions ran.
struct Target {
    // Kept in call order, so a test can check both which action ran and how often.
    std::vector<std::string> calls;
    void pressed(const std::shared_ptr<Control>&) { calls.push_back("pressed"); }
    void changed(const std::shared_ptr<Control>&) { calls.push_back("changed"); }
};

// Begins and ends at the same point with no continueTracking between them, so a tap never produces
// drag events. On an enabled button this gives a touch-down followed by a touch-up inside.
void tap(Control& control, Point at) {
    control.beginTracking(at);
    control.endTracking(at);
}

} // namespace

TEST(Control, SendsEachTouchEventToItsOwnTargets) {
    // The button is 100 wide, so x values of 150, 160 and 200 below lie outside it and 10 and 20
    // lie inside.
    auto button = std::make_shared<Button>(Button::Type::System, Rect{0, 0, 100, 40});
    std::vector<std::string> events;
    // One handler per event, each with its own name. An event sent in error therefore shows up as
    // an extra entry instead of being missed.
    const std::pair<ControlEvents, const char*> table[] = {
        {ControlEvents::TouchDown, "down"},
        {ControlEvents::TouchUpInside, "up-in"},
        {ControlEvents::TouchUpOutside, "up-out"},
        {ControlEvents::TouchDragExit, "exit"},
        {ControlEvents::TouchDragEnter, "enter"},
        {ControlEvents::TouchDragInside, "drag-in"},
        {ControlEvents::TouchDragOutside, "drag-out"},
        {ControlEvents::TouchCancel, "cancel"},
    };
    for (const auto& [event, name] : table) {
        // With a null target the closure itself is the handler. It captures the name by value
        // because the loop binding ends with each pass, while the events vector is taken by
        // reference and has to outlive the sends.
        button->addTarget(
            nullptr, name, [&events, name](auto&) { events.push_back(name); }, event);
    }

    tap(*button, {10, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up-in"}));

    events.clear();
    // The path is traced step by step: down at x 10, a move inside gives drag-in, 150 gives exit,
    // 160 gives drag-out, 20 gives enter, and the lift at 200 gives up-out. Crossing the edge
    // sends only exit or enter, not a drag event as well, and the final lift outside is not
    // preceded by a second exit.
    button->beginTracking({10, 10});
    EXPECT_TRUE(button->isHighlighted());
    button->continueTracking({10, 12});
    button->continueTracking({150, 10});
    EXPECT_FALSE(button->isHighlighted());
    button->continueTracking({160, 10});
    button->continueTracking({20, 10});
    button->endTracking({200, 10});
    EXPECT_EQ(events,
              (std::vector<std::string>{"down", "drag-in", "exit", "drag-out", "enter", "up-out"}));

    events.clear();
    // Cancelling replaces the touch-up: neither the inside nor the outside event follows.
    button->beginTracking({1, 1});
    button->cancelTracking();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));

    events.clear();
    // A disabled control ignores the whole tap, touch-down included.
    button->setEnabled(false);
    tap(*button, {10, 10});
    EXPECT_TRUE(events.empty());
}

TEST(Control, TargetsAreWeakUniqueAndRemovable) {
    auto button = std::make_shared<Button>();
    auto target = std::make_shared<Target>();
    auto other = std::make_shared<Target>();
    button->addTarget(target, "pressed", &Target::pressed, ControlEvents::TouchUpInside);
    // The same target and action again registers nothing new.
    button->addTarget(target, "pressed", &Target::pressed, ControlEvents::TouchUpInside);
    // The same action name on another object is a separate registration, because target and name
    // together identify it.
    button->addTarget(other, "pressed", &Target::pressed, ControlEvents::TouchUpInside);
    button->addTarget(target, "changed", &Target::changed, ControlEvents::ValueChanged);

    // Sends the event without any touch. The list of one entry proves that the repeated
    // registration was dropped.
    button->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"pressed"}));
    EXPECT_EQ(other->calls, (std::vector<std::string>{"pressed"}));
    // Asking with every event in the mask gathers actions registered for different events into one
    // list.
    EXPECT_EQ(button->actionsForTarget(target, ControlEvents::AllEvents),
              (std::vector<std::string>{"pressed", "changed"}));

    // Only the pair of this target and this action goes. The target's changed action and the other
    // object's pressed action stay.
    button->removeTarget(target, "pressed", ControlEvents::TouchUpInside);
    // Two events are sent in one mask. The target hears only changed now, and the other object
    // hears pressed a second time.
    button->sendActionsForControlEvents(ControlEvents::TouchUpInside | ControlEvents::ValueChanged);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"pressed", "changed"}));
    EXPECT_EQ(other->calls, (std::vector<std::string>{"pressed", "pressed"}));

    // A target that is gone is not called; removing every target leaves none.
    other.reset();
    // The reset dropped the last owning pointer, so this send has to skip a registration whose
    // object no longer exists.
    button->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    button->removeTarget(nullptr, "", ControlEvents::AllEvents);
    button->sendActionsForControlEvents(ControlEvents::AllEvents);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"pressed", "changed"}));
}

TEST(Button, ShowsTheTitleImageAndColourOfItsState) {
    auto button = std::make_shared<Button>(Button::Type::System);
    button->setTitle("Retry", ControlState::Normal);
    // The highlighted state gets its own title and colour but no image, so the checks below cover
    // both a direct value and the fallback to the normal state.
    button->setTitle("Retrying", ControlState::Highlighted);
    const Color blue = Color::fromRGB(74, 144, 226);
    button->setTitleColor(blue, ControlState::Normal);
    button->setTitleColor(blue.withAlpha(0.5), ControlState::Highlighted);
    button->setImage(Image::imageNamed("iconRetry"), ControlState::Normal);

    EXPECT_EQ(button->titleLabel()->text(), "Retry");
    EXPECT_EQ(button->titleLabel()->textColor(), blue);
    // The label is read straight after the state change with no layout call between, so the new
    // title and colour have to be applied at once.
    button->setHighlighted(true);
    EXPECT_EQ(button->titleLabel()->text(), "Retrying");
    EXPECT_EQ(button->titleLabel()->textColor(), blue.withAlpha(0.5));
    // Not set for the highlighted state: the normal state's image.
    EXPECT_EQ(button->imageView()->image(), Image::imageNamed("iconRetry"));
    button->setHighlighted(false);
    // Nothing was set for the selected state, so the title falls back to the normal one.
    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "Retry");

    auto plain = std::make_shared<Button>(Button::Type::System);
    // Without a title colour of its own a system button shows its tint, and a later change of tint
    // reaches the label too. A default-constructed button starts with white instead.
    EXPECT_EQ(plain->currentTitleColor(), plain->tintColor());
    plain->setTintColor(blue);
    EXPECT_EQ(plain->titleLabel()->textColor(), blue);
    EXPECT_EQ(std::make_shared<Button>()->currentTitleColor(), Color::whiteColor());
}

TEST(Button, LaysOutImageAndTitleInsideTheInsets) {
    auto button = std::make_shared<Button>(Button::Type::Custom);
    button->setImage(Image::withPixelSize(20, 20), ControlState::Normal);
    button->setTitle("Go", ControlState::Normal);
    button->setContentEdgeInsets({0, 8, 0, 8});
    // The title is measured rather than written as a number because its size depends on the font.
    const Size title = button->titleLabel()->sizeThatFits({});
    const Size fit = button->sizeThatFits({});
    // Image 20, plus the title, plus insets of 8 on each side. The vertical insets are 0, so the
    // height is just the larger of the two parts.
    EXPECT_DOUBLE_EQ(fit.width, 20 + title.width + 16);
    EXPECT_DOUBLE_EQ(fit.height, std::max(20.0, title.height));

    button->setFrame({0, 0, 200, 40});
    // Frames are assigned during layout, so it has to run before they are read.
    button->layoutIfNeeded();
    // The equal insets keep the content centred at 8 + 184 / 2 = 100. The image starts half the
    // combined width to the left of that, and vertically at (40 - 20) / 2 = 10.
    const double left = 100 - (20 + title.width) / 2;
    EXPECT_DOUBLE_EQ(button->imageView()->frame().origin.x, left);
    EXPECT_DOUBLE_EQ(button->imageView()->frame().origin.y, 10);
    EXPECT_DOUBLE_EQ(button->titleLabel()->frame().origin.x, left + 20);
    // An image inset of -4 on the left widens its area by 4, so the image moves 2 to the left.
    button->setImageEdgeInsets({0, -4, 0, 0});
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->imageView()->frame().origin.x, left - 2);
    // The title keeps its place, because image insets move the image alone.
    EXPECT_DOUBLE_EQ(button->titleLabel()->frame().origin.x, left + 20);
}

TEST(Switch, FlipsOnATapInsideOnly) {
    // The zero size passed in is replaced by the fixed 51 by 31, while the origin is kept.
    auto toggle = std::make_shared<Switch>(Rect{5, 5, 0, 0});
    EXPECT_EQ(toggle->frame(), (Rect{5, 5, 51, 31}));
    int changes = 0;
    toggle->addTarget(
        nullptr, "changed", [&](auto&) { ++changes; }, ControlEvents::ValueChanged);
    tap(*toggle, {10, 10});
    EXPECT_TRUE(toggle->isOn());
    // The touch starts inside but lifts at x 100, beyond the right edge, so the switch stays on.
    toggle->beginTracking({10, 10});
    toggle->endTracking({100, 10});
    EXPECT_TRUE(toggle->isOn());
    // Setting the value from code sends no event, so the count still holds only the one tap.
    toggle->setOn(false);
    EXPECT_EQ(changes, 1);
}

TEST(SegmentedControl, SelectsTheTappedSegment) {
    auto segments = std::make_shared<SegmentedControl>(std::vector<std::string>{"A", "B", "C"});
    // Three segments share 300 points, 100 each, so x 250 and x 299 both fall in index 2.
    segments->setFrame({0, 0, 300, 30});
    int changes = 0;
    segments->addTarget(
        nullptr, "changed", [&](auto&) { ++changes; }, ControlEvents::ValueChanged);
    tap(*segments, {250, 10});
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);
    // Tapping the segment that is already selected sends no second change.
    tap(*segments, {299, 10});
    EXPECT_EQ(changes, 1);
    // A tap on the disabled first segment leaves the selection where it was.
    segments->setEnabledForSegmentAtIndex(false, 0);
    tap(*segments, {10, 10});
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);

    // The selection follows its segment: inserting at 0 moves C from index 2 to 3. Removing index
    // 3 then removes the selected segment itself and leaves no selection.
    segments->insertSegmentWithTitle("Z", 0);
    EXPECT_EQ(segments->selectedSegmentIndex(), 3);
    segments->removeSegmentAtIndex(3);
    EXPECT_EQ(segments->selectedSegmentIndex(), SegmentedControl::kNoSegment);
    // An index past the last segment selects nothing. None of these calls from code raised the
    // change count.
    segments->setSelectedSegmentIndex(7);
    EXPECT_EQ(segments->selectedSegmentIndex(), SegmentedControl::kNoSegment);
    EXPECT_EQ(changes, 1);
}

TEST(PageControl, StepsOnePageTowardsTheTappedSide) {
    auto dots = std::make_shared<PageControl>(Rect{0, 0, 100, 37});
    dots->setNumberOfPages(3);
    int changes = 0;
    dots->addTarget(
        nullptr, "changed", [&](auto&) { ++changes; }, ControlEvents::ValueChanged);
    // Starting at page 0, the three taps on the right give 1, 2 and 2. The third is already at the
    // last page and sends nothing, hence two changes.
    tap(*dots, {90, 10});
    tap(*dots, {90, 10});
    tap(*dots, {90, 10});
    EXPECT_EQ(dots->currentPage(), 2);
    EXPECT_EQ(changes, 2);
    tap(*dots, {10, 10});
    EXPECT_EQ(dots->currentPage(), 1);
    // Shrinking to one page pulls the current page from 1 back into range.
    dots->setNumberOfPages(1);
    EXPECT_EQ(dots->currentPage(), 0);
    EXPECT_EQ(PageControl::sizeForNumberOfPages(3), (Size{39, 37}));
}
