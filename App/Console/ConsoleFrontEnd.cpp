/*
 * Runs a text console over the user interface. A line is parsed, looked up in a table of commands,
 * checked for its number of arguments and run. The command returns an empty string when it worked
 * and a problem in words otherwise, which execute() prints after a question mark. The main loop
 * then runs until things are quiet and the screen is dumped, so the dump shows what the command
 * led to. The free functions find views by their text, front to back, and work out what a touch at
 * a point would meet.
 */
#include "App/Console/ConsoleFrontEnd.h"

#include "App/Console/ConsoleCommandLine.h"
#include "App/Console/DeviceControls.h"
#include "App/Console/DevicePushes.h"
#include "App/Console/ExternalLinks.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/ManualClock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/InteractivePopGestureRecognizer.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/SegmentedControl.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <ranges>
#include <utility>

using platform::View;
using platform::ViewController;

namespace {

// Compares the whole text, case included. The identifier is tried first whatever the kind of view;
// after that the view's type decides which text counts. A segmented control matches on any of its
// titles, and tap() works out later which segment was meant.
bool showsText(const View& view, const std::string& text) {
    if (view.accessibilityIdentifier() == text) return true;
    if (auto label = dynamic_cast<const platform::Label*>(&view)) return label->text() == text;
    if (auto button = dynamic_cast<const platform::Button*>(&view)) {
        if (button->currentTitle() == text) return true;
        // A bar's image button answers to its image's name.
        auto image =
            dynamic_cast<const platform::BarButton*>(&view) ? button->currentImage() : std::nullopt;
        // A button without an image, or one that is not a bar button, has no name to compare and
        // does not match.
        return image && image->name() == text;
    }
    if (auto tab = dynamic_cast<const platform::TabBarButton*>(&view)) {
        auto item = tab->item();
        return item && item->title() == text;
    }
    if (auto segments = dynamic_cast<const platform::SegmentedControl*>(&view)) {
        for (size_t index = 0; index < segments->numberOfSegments(); ++index) {
            if (segments->titleForSegmentAtIndex(index) == text) return true;
        }
    }
    if (auto field = dynamic_cast<const platform::TextField*>(&view)) {
        // An empty field answers to its placeholder, as that is what can be read in it; once it
        // holds text, the placeholder no longer counts.
        return field->text() == text || (field->text().empty() && field->placeholder() == text);
    }
    return false;
}

// The front-most visible view that shows the text or carries it as its identifier.
std::shared_ptr<View> findView(const std::shared_ptr<View>& view, const std::string& text) {
    // A hidden view rules out everything inside it as well.
    if (view->isHidden()) return nullptr;
    // Later subviews lie over earlier ones, hence the reverse order. The view itself is tried
    // after its subviews, so the innermost match wins: a label is found before a container that
    // carries the same text as its identifier.
    for (const auto& subview : std::views::reverse(view->subviews())) {
        if (auto found = findView(subview, text)) return found;
    }
    return showsText(*view, text) ? view : nullptr;
}

// A link of a fetched page that reads `text`, in the front-most visible web view that has one.
std::optional<std::pair<std::shared_ptr<platform::WebView>, platform::URL>>
findPageLink(const std::shared_ptr<View>& view, const std::string& text) {
    if (view->isHidden()) return std::nullopt;
    for (const auto& subview : std::views::reverse(view->subviews())) {
        if (auto found = findPageLink(subview, text)) return found;
    }
    auto web = std::dynamic_pointer_cast<platform::WebView>(view);
    // A web view without page text has no links to offer, and the search goes on with the views
    // behind it.
    if (!web || !web->pageText()) return std::nullopt;
    const auto& page = *web->pageText();
    for (const auto& run : page.runs()) {
        // The run's range counts UTF-16 units while the string holds bytes, so a plain substr
        // would cut in the wrong place after the first non-ASCII character.
        if (run.attributes.link && platform::substringWithUTF16Range(
                                       page.string(), run.range.location, run.range.length) == text)
            return std::make_pair(web, *run.attributes.link);
    }
    return std::nullopt;
}

// The front-most window that takes a finger at the point.
std::shared_ptr<platform::Window> windowTakingPoint(platform::Point point) {
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        // Hit testing works in the window's own coordinates: for a window at (0, 20), the screen
        // point (100, 50) is tested as (100, 30).
        if (window->hitTest(point - window->frame().origin)) return window;
    }
    return nullptr;
}

// Whether a finger at the view's centre would reach it rather than a bar or a screen over it.
bool reachableAtCentre(const std::shared_ptr<View>& view) {
    const platform::Point point = platform::TouchSynthesizer::screenPointOfViewCenter(view);
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        auto hit = window->hitTest(point - window->frame().origin);
        if (!hit) continue;
        // The front-most window that takes the point settles the answer, even when the view sits
        // in a window behind it. A hit on something inside the view counts, and so does a hit on a
        // view around it, because a label that takes no touches itself leaves them to its
        // container. Any other hit means that something covers the view.
        return hit == view || hit->isDescendantOfView(view.get()) ||
               view->isDescendantOfView(hit.get());
    }
    // No window takes the point, as for a view scrolled off the screen.
    return false;
}

// Scrolls the lists around a view that is out of sight or under a bar until it sits in the
// middle of each, as a member scrolls to what they mean to tap.
void bringIntoReach(const std::shared_ptr<View>& view) {
    // Works outwards from the innermost list and tests again before each step, so outer lists stay
    // where they are once an inner one has brought the view into reach.
    for (auto ancestor = view->superview(); ancestor && !reachableAtCentre(view);
         ancestor = ancestor->superview()) {
        auto list = std::dynamic_pointer_cast<platform::ScrollView>(ancestor);
        if (!list) continue;
        const platform::Rect frame = view->convertRectToView(view->bounds(), list);
        const platform::Size size = list->bounds().size;
        const platform::Point least = list->minimumContentOffset();
        const platform::Point most = list->maximumContentOffset();
        // Centring is limited to what the list can scroll. A row with its middle at 900 in a list
        // 600 high asks for offset 600; if the list ends at 450, it gets 450. The inner std::max
        // keeps the upper bound from falling below the lower one, a case in which std::clamp is
        // undefined.
        list->setContentOffset(
            {std::clamp(frame.midX() - size.width / 2, least.x, std::max(least.x, most.x)),
             std::clamp(frame.midY() - size.height / 2, least.y, std::max(least.y, most.y))});
        // Brings the layout up to date with the new offset before the next hit test.
        list->layoutIfNeeded();
    }
}

// Descends from a container to the screen a member is looking at, one step a turn. A presented
// controller is asked for first because it covers the tabs or the stack that presented it. The
// result is null just when the argument was null: a container with nothing selected or stacked is
// itself the answer.
std::shared_ptr<ViewController> topController(std::shared_ptr<ViewController> controller) {
    while (controller) {
        if (auto presented = controller->presentedViewController()) {
            controller = presented;
        } else if (auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(controller);
                   tabs && tabs->selectedViewController()) {
            controller = tabs->selectedViewController();
        } else if (auto stack =
                       std::dynamic_pointer_cast<platform::NavigationController>(controller);
                   stack && stack->topViewController()) {
            controller = stack->topViewController();
        } else {
            return controller;
        }
    }
    return nullptr;
}

// Whether an edge swipe would pop the stack: the screen on top lets its stack's gesture begin.
// Without a screen to ask, a hidden back button takes the swipe with it.
bool interactivePopBegins(platform::NavigationController& navigation) {
    auto gesture = navigation.interactivePopGestureRecognizer();
    if (!gesture || !gesture->isEnabled()) return false;
    auto delegate = gesture->delegate();
    // The delegate is asked the same question a real edge swipe would put to it; without a
    // delegate the answer is no.
    return delegate && delegate->gestureRecognizerShouldBegin(gesture);
}

// How long the console lets scroll views settle, in turns of the loop.
constexpr int kSettleTurns = 2000;
// The step by which settle() advances a manual clock. With 2000 turns at most, one command can
// pass about 33 simulated seconds this way.
constexpr double kFrame = 1.0 / 60;
// A real clock's decelerations are given this long to end.
constexpr double kSettleSeconds = 5;

// Searches the whole tree for a scroll view that is still decelerating. Hidden branches are
// skipped, so a list moving out of sight does not hold up settle().
bool hasMovingScrollView(const View& view) {
    if (view.isHidden()) return false;
    if (auto scrollView = dynamic_cast<const platform::ScrollView*>(&view);
        scrollView && scrollView->isDecelerating())
        return true;
    return std::ranges::any_of(view.subviews(),
                               [](const auto& subview) { return hasMovingScrollView(*subview); });
}

bool somethingMoves() {
    return std::ranges::any_of(platform::WindowStack::shared().windows(),
                               [](const auto& window) { return hasMovingScrollView(*window); });
}

// The scroll view a finger in the middle of the screen would move.
// The nearest scroll view under the screen's centre that moves up and down: a row's sideways
// swipe view holds the finger first, but "scroll" means the list.
std::shared_ptr<platform::ScrollView> scrollViewAtTheCentre() {
    auto window = platform::WindowStack::shared().keyWindow();
    if (!window) return nullptr;
    const platform::Rect frame = window->frame();
    // Starts at the view a finger in the middle would touch and climbs through its superviews.
    for (auto view = window->hitTest({frame.width() / 2, frame.height() / 2}); view;
         view = view->superview()) {
        auto scrollView = std::dynamic_pointer_cast<platform::ScrollView>(view);
        // A list whose content fits has equal least and greatest offsets; it is passed over for
        // one further out that can move.
        if (scrollView &&
            scrollView->maximumContentOffset().y > scrollView->minimumContentOffset().y)
            return scrollView;
    }
    return nullptr;
}

// Reads a number that must fill the whole text and lie within the bounds, both included.
// std::from_chars skips no leading white space and takes no plus sign, so " 5", "+5" and "5s" are
// all refused.
std::optional<double> numberIn(const std::string& text, double low, double high) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "nan" parses without error and is neither below the low bound nor above the high one, so the
    // finite test is what keeps it out.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<platform::SwipeGestureRecognizerDirection> directionNamed(const std::string& name) {
    using Direction = platform::SwipeGestureRecognizerDirection;
    if (name == "left") return Direction::Left;
    if (name == "right") return Direction::Right;
    if (name == "up") return Direction::Up;
    if (name == "down") return Direction::Down;
    return std::nullopt;
}

} // namespace

ConsoleFrontEnd::ConsoleFrontEnd(std::ostream& output)
    : output_(output), touches_(std::make_unique<platform::TouchSynthesizer>()) {
    // The one place where a command is declared: execute() takes the counts and the usage from
    // here, and printHelp() lists the entries. The leading number is how many arguments are
    // required. The 2 that ends the "screen" entry lets up to two more follow, and other entries
    // leave that at zero. Many of the functions keep a pointer to this object, so it has to stay
    // where it is for as long as the table is used.
    commands_ = {
        {"screen",
         {0, "screen [--png <file>]", [this](const Arguments& a) { return screen(a); }, 2}},
        {"tap",
         {1, "tap \"<text or identifier>\"", [this](const Arguments& a) { return tap(a[0]); }}},
        {"type", {1, "type \"<text>\"", [this](const Arguments& a) { return type(a[0]); }}},
        {"return", {0, "return", [this](const Arguments&) { return pressReturn(); }}},
        {"back", {0, "back", [this](const Arguments&) { return back(); }}},
        {"swipe",
         {1, "swipe left|right|up|down", [this](const Arguments& a) { return swipe(a[0]); }}},
        {"drag",
         {2, "drag up|down|left|right <points>",
          [this](const Arguments& a) { return drag(a[0], a[1]); }}},
        {"scroll", {1, "scroll top|bottom", [this](const Arguments& a) { return scroll(a[0]); }}},
        {"wait", {1, "wait <seconds>", [this](const Arguments& a) { return wait(a[0]); }}},
        {"background",
         {0, "background", [](const Arguments&) { return DeviceControls::background(); }}},
        {"foreground",
         {0, "foreground", [](const Arguments&) { return DeviceControls::foreground(); }}},
        {"resign", {0, "resign", [](const Arguments&) { return DeviceControls::resign(); }}},
        {"pushes",
         {0, "pushes",
          [this](const Arguments&) {
              std::string problem;
              const auto pushes = DevicePushes::fetch(problem);
              // The list is printed here, ahead of the screen; a problem is returned instead, for
              // execute() to print.
              if (problem.empty())
                  output_ << (pushes.empty() ? "no pushes\n" : DevicePushes::listing(pushes));
              return problem;
          }}},
        {"device",
         {0, "device",
          [this](const Arguments&) {
              output_ << DeviceControls::status() << '\n';
              return std::string();
          }}},
        {"push",
         {1, "push <number from pushes, or JSON object of the push>",
          [](const Arguments& a) {
              std::string problem;
              const auto payload = DevicePushes::payloadFor(a[0], problem);
              // The problem is the sign of failure, not the payload: payloadFor() passes text that
              // is no number through unchecked, and openPush() judges it.
              return problem.empty() ? DeviceControls::openPush(payload) : problem;
          }}},
        {"action",
         {2, "action bookmark_action|discuss_action <number from pushes, or JSON object>",
          [](const Arguments& a) {
              std::string problem;
              const auto payload = DevicePushes::payloadFor(a[1], problem);
              return problem.empty() ? DeviceControls::pushAction(a[0], payload) : problem;
          }}},
        {"quit",
         {0, "quit",
          [this](const Arguments&) {
              // Makes execute() return false straight after this command, without settling or
              // printing the screen.
              quit_ = true;
              return std::string();
          }}},
    };
}

// Defined here, where TouchSynthesizer is a complete type. The header just declares it by name,
// which is not enough for the unique_ptr to delete it.
ConsoleFrontEnd::~ConsoleFrontEnd() = default;

bool ConsoleFrontEnd::execute(const std::string& line) {
    // Blank lines are caught before parsing, since the parser has no result for them either and
    // they would be reported as unreadable.
    if (std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return true;
    auto parsed = ConsoleCommandLine::parse(line);
    if (!parsed) {
        output_ << "? unreadable command\n";
        return true;
    }
    // Answered ahead of the lookup because "help" is not in the table, which is also why the
    // messages that list the commands add it by hand.
    if (parsed->command == "help") {
        printHelp();
        return true;
    }
    auto command = commands_.find(parsed->command);
    if (command == commands_.end()) {
        output_ << "? unknown command \"" << parsed->command << "\"; commands: help";
        for (const auto& [name, entry] : commands_)
            output_ << ' ' << name;
        output_ << '\n';
        return true;
    }
    // The functions in the table index their arguments without looking, so a wrong count has to be
    // turned away before they run. For "screen" the accepted range is 0 to 2, for "drag" exactly
    // 2.
    const size_t count = parsed->arguments.size();
    if (count < command->second.argumentCount ||
        count > command->second.argumentCount + command->second.optionalArgumentCount) {
        output_ << "? usage: " << command->second.usage << '\n';
        return true;
    }
    // Taken before the command runs and read after settling, so that links opened in a later turn
    // of the loop are listed too.
    const size_t links = ExternalLinks::mark();
    const std::string problem = command->second.run(parsed->arguments);
    // A problem does not cut the command short: the loop still settles and the screen is printed
    // below the message.
    if (!problem.empty()) output_ << "? " << problem << '\n';
    if (quit_) return false;
    settle();
    for (const auto& link : ExternalLinks::since(links))
        output_ << "Opened in the browser: " << link << '\n';
    const std::string screen = platform::ScreenDump::dump();
    output_ << (screen.empty() ? std::string("(nothing on screen)\n") : screen);
    output_.flush();
    return true;
}

std::string ConsoleFrontEnd::screen(const Arguments& arguments) {
    // Nothing to do without arguments, as execute() prints the screen afterwards anyway.
    if (arguments.empty()) return {};
    // The table lets one argument through as well as none or two, so a lone "--png" is refused
    // here.
    if (arguments.size() != 2 || arguments[0] != "--png") return "usage: screen [--png <file>]";
    const auto png = platform::ScreenRenderer::renderScreenPNG();
    if (!png) return "the screen could not be drawn";
    // A value here means that writing failed, and nothing means the file was written.
    if (auto error = platform::FileManager::writeAtomically(arguments[1], *png, 0644))
        return "cannot write " + arguments[1] + ": " + error->localizedDescription();
    return {};
}

void ConsoleFrontEnd::printHelp() {
    output_ << "Commands (the screen is printed after each):\n";
    for (const auto& [name, entry] : commands_)
        output_ << "  " << entry.usage << '\n';
    output_ << "  help\n";
    output_.flush();
}

// Each turn does one thing: it runs the queued blocks if there are any, returns if nothing moves,
// or else lets time pass. Blocks come first because they may start or stop a movement, so
// stillness counts once the queue is empty. The limit on turns keeps blocks that go on queuing
// others from holding the console for good.
void ConsoleFrontEnd::settle() {
    auto& loop = platform::RunLoop::main();
    auto manual = std::dynamic_pointer_cast<platform::ManualClock>(platform::Clock::current());
    for (int turn = 0; turn < kSettleTurns; ++turn) {
        if (loop.hasQueuedBlocks()) {
            loop.runPending();
        } else if (!somethingMoves()) {
            return;
        } else if (manual) {
            // A manual clock does not move by itself, so a deceleration goes forward one frame at
            // a time, with the blocks it queues run in between.
            manual->advance(kFrame);
        } else {
            // With any other clock the loop runs until the movement ends or the time allowed for
            // it is up.
            loop.runUntil([] { return !somethingMoves(); }, kSettleSeconds);
        }
    }
}

std::string ConsoleFrontEnd::tap(const std::string& target) {
    // An alert on screen takes taps on its action titles before anything below it.
    const auto alerts = platform::AlertController::presentedAlerts();
    // The first alert alone is offered the target. If it does not take it, the search goes on
    // through the windows.
    if (!alerts.empty() && alerts.front()->tapActionWithTitle(target)) return {};
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        // The first match from the front decides the outcome: if it cannot be tapped, the problem
        // is returned and no other view with the same text is tried.
        if (auto view = findView(window, target)) {
            // A segment is tapped at its own middle, the control's segments being equally wide.
            if (auto segments = std::dynamic_pointer_cast<platform::SegmentedControl>(view)) {
                const size_t count = segments->numberOfSegments();
                size_t index = 0;
                while (index < count && segments->titleForSegmentAtIndex(index) != target)
                    ++index;
                const platform::Rect bounds = segments->bounds();
                // For a control 300 wide with three segments, the second title has index 1, so its
                // segment is 100 wide and is tapped 150 from the left edge.
                const double width = bounds.size.width / static_cast<double>(count);
                const platform::Point point = segments->convertPointToView(
                    {bounds.origin.x + width * (static_cast<double>(index) + 0.5),
                     bounds.origin.y + bounds.size.height / 2},
                    nullptr);
                return touches_->tapAtPoint(point) ? std::string() : "the tap was not taken";
            }
            // Scrolling helps against bars and lists but not against another window. A touch goes
            // to the front-most window that takes the point, so if that is not the view's own
            // window, the tap would land on something else and is refused.
            bringIntoReach(view);
            if (windowTakingPoint(platform::TouchSynthesizer::screenPointOfViewCenter(view)) !=
                view->window())
                return "\"" + target + "\" is under another screen: close that one first";
            return touches_->tapView(view) ? std::string() : "the tap was not taken";
        }
    }
    // The text of a fetched page is drawn, not laid out in views: its links are found by text
    // and followed as the member's tap on them would be.
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        // Reached when no view in any window matched, so a button takes precedence over a page
        // link that reads the same.
        if (auto link = findPageLink(window, target)) {
            link->first->simulateLinkTap(link->second);
            return {};
        }
    }
    return "nothing on screen shows \"" + target + "\"";
}

std::string ConsoleFrontEnd::type(const std::string& text) {
    // The text goes to whatever input has the focus, so a field has to be tapped before "type" or
    // "return" can work.
    auto input = platform::TextInput::firstResponderInput();
    if (!input) return "no text field is being edited";
    input->insertText(text);
    return {};
}

std::string ConsoleFrontEnd::pressReturn() {
    auto input = platform::TextInput::firstResponderInput();
    if (!input) return "no text field is being edited";
    input->pressReturn();
    return {};
}

std::string ConsoleFrontEnd::back() {
    auto window = platform::WindowStack::shared().keyWindow();
    // The ways out are tried in a fixed order: the screen's own left button, then popping the
    // navigation stack, then dismissing a presented screen. Without a window the controller is
    // null and there is nothing to leave.
    auto top = topController(window ? window->rootViewController() : nullptr);
    if (!top) return "no screen to leave";
    auto navigation = top->navigationController();
    // The item belongs to the top of the stack and is null when there is no stack or it is empty,
    // which leaves dismissal as the one way out.
    if (auto item = navigation && navigation->topViewController()
                        ? navigation->topViewController()->navigationItem()
                        : nullptr) {
        // The screen's own button in the back button's place leaves the way the screen does.
        if (auto left = item->leftBarButtonItem()) {
            // A disabled button ends the attempt. Popping the stack instead would get round a
            // screen that is holding the member for now.
            if (!left->isEnabled()) return "the way back is disabled now";
            left->sendAction();
            return {};
        }
        // The root of a stack has nothing beneath it to pop, so it goes on to the dismissal below.
        if (navigation->viewControllers().size() > 1) {
            // A hidden back button does not settle the matter, as the edge swipe may still be
            // allowed; the screen is popped if either way is open.
            if (!item->hidesBackButton() || interactivePopBegins(*navigation)) {
                navigation->popViewControllerAnimated(true);
                return {};
            }
            // A tab's root: leaving it would leave the signed-in screens behind the member's back.
            return "this screen has no way back";
        }
    }
    // Covers a presented screen that has no navigation stack, or that is at the root of one
    // without a left button.
    if (auto presenter = top->presentingViewController()) {
        presenter->dismissViewControllerAnimated(true);
        return {};
    }
    return "this screen has no way back";
}

std::string ConsoleFrontEnd::swipe(const std::string& name) {
    auto direction = directionNamed(name);
    if (!direction) return "swipe left, right, up or down";
    auto window = platform::WindowStack::shared().keyWindow();
    if (!window) return "no window on screen";
    return touches_->swipeView(window, *direction) ? std::string() : "the swipe was not taken";
}

std::string ConsoleFrontEnd::drag(const std::string& name, const std::string& points) {
    auto direction = directionNamed(name);
    // The limits are part of the command: 0.5 and 2001 are refused with the same message as an
    // unknown direction.
    auto distance = numberIn(points, 1, 2000);
    if (!direction || !distance) return "drag up, down, left or right by 1 to 2000 points";
    auto window = platform::WindowStack::shared().keyWindow();
    if (!window) return "no window on screen";
    using Direction = platform::SwipeGestureRecognizerDirection;
    const double d = *distance;
    // The y axis points down, so "drag up 100" moves the finger by (0, -100): from (200, 400) it
    // ends at (200, 300), and the content follows it upwards.
    const platform::Point move = *direction == Direction::Up     ? platform::Point{0, -d}
                                 : *direction == Direction::Down ? platform::Point{0, d}
                                 : *direction == Direction::Left ? platform::Point{-d, 0}
                                                                 : platform::Point{d, 0};
    const platform::Rect frame = window->frame();
    const platform::Point from{frame.width() / 2, frame.height() / 2};
    // Released still, so the content stays where the finger left it (or springs back).
    const bool taken = touches_->pan(from, from + move);
    return taken ? std::string() : "the drag was not taken";
}

std::string ConsoleFrontEnd::scroll(const std::string& end) {
    if (end != "top" && end != "bottom") return "scroll top or bottom";
    auto scrollView = scrollViewAtTheCentre();
    if (!scrollView) return "nothing in the middle of the screen scrolls";
    const platform::Point offset =
        end == "top" ? scrollView->minimumContentOffset() : scrollView->maximumContentOffset();
    // Sets the offset directly, with no touch involved, and keeps the sideways position as it was.
    scrollView->setContentOffset({scrollView->contentOffset().x, offset.y});
    return {};
}

std::string ConsoleFrontEnd::wait(const std::string& text) {
    auto seconds = numberIn(text, 0, 600);
    if (!seconds) return "wait takes a number of seconds from 0 to 600";
    auto clock = platform::Clock::current();
    if (auto manual = std::dynamic_pointer_cast<platform::ManualClock>(clock)) {
        // A manual clock is moved on by the whole span in one call, without waiting in real time.
        manual->advance(*seconds);
    } else {
        // The condition is false throughout, so the loop runs for the full time and keeps serving
        // what arrives meanwhile, which a plain sleep on this thread would not do.
        platform::RunLoop::main().runUntil([] { return false; }, *seconds);
    }
    return {};
}
