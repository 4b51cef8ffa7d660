#include "App/Console/ConsoleFrontEnd.h"

#include "App/Console/ConsoleCommandLine.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/ManualClock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <ranges>

using platform::View;
using platform::ViewController;

namespace {

bool showsText(const View& view, const std::string& text) {
    if (view.accessibilityIdentifier() == text) return true;
    if (auto label = dynamic_cast<const platform::Label*>(&view)) return label->text() == text;
    if (auto button = dynamic_cast<const platform::Button*>(&view)) {
        return button->currentTitle() == text;
    }
    if (auto field = dynamic_cast<const platform::TextField*>(&view)) {
        return field->text() == text || (field->text().empty() && field->placeholder() == text);
    }
    return false;
}

// The front-most visible view that shows the text or carries it as its identifier.
std::shared_ptr<View> findView(const std::shared_ptr<View>& view, const std::string& text) {
    if (view->isHidden()) return nullptr;
    for (const auto& subview : std::views::reverse(view->subviews())) {
        if (auto found = findView(subview, text)) return found;
    }
    return showsText(*view, text) ? view : nullptr;
}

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
        {"wait", {1, "wait <seconds>", [this](const Arguments& a) { return wait(a[0]); }}},
        {"quit",
         {0, "quit",
          [this](const Arguments&) {
              quit_ = true;
              return std::string();
          }}},
    };
}

ConsoleFrontEnd::~ConsoleFrontEnd() = default;

bool ConsoleFrontEnd::execute(const std::string& line) {
    auto parsed = ConsoleCommandLine::parse(line);
    if (!parsed) {
        output_ << "? unreadable command\n";
        return true;
    }
    auto command = commands_.find(parsed->command);
    if (command == commands_.end()) {
        output_ << "? unknown command \"" << parsed->command << "\"; commands:";
        for (const auto& [name, entry] : commands_)
            output_ << ' ' << name;
        output_ << '\n';
        return true;
    }
    const size_t count = parsed->arguments.size();
    if (count < command->second.argumentCount ||
        count > command->second.argumentCount + command->second.optionalArgumentCount) {
        output_ << "? usage: " << command->second.usage << '\n';
        return true;
    }
    const std::string problem = command->second.run(parsed->arguments);
    if (!problem.empty()) output_ << "? " << problem << '\n';
    if (quit_) return false;
    // What a finger does lands on the next turns of the main loop: let them run first.
    platform::RunLoop::main().runPending();
    const std::string screen = platform::ScreenDump::dump();
    output_ << (screen.empty() ? std::string("(nothing on screen)\n") : screen);
    output_.flush();
    return true;
}

std::string ConsoleFrontEnd::screen(const Arguments& arguments) {
    if (arguments.empty()) return {};
    if (arguments.size() != 2 || arguments[0] != "--png") return "usage: screen [--png <file>]";
    const auto png = platform::ScreenRenderer::renderScreenPNG();
    if (!png) return "the screen could not be drawn";
    if (auto error = platform::FileManager::writeAtomically(arguments[1], *png, 0644))
        return "cannot write " + arguments[1] + ": " + error->localizedDescription();
    return {};
}

std::string ConsoleFrontEnd::tap(const std::string& target) {
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        if (auto view = findView(window, target)) {
            return touches_->tapView(view) ? std::string() : "the tap was not taken";
        }
    }
    return "nothing on screen shows \"" + target + "\"";
}

std::string ConsoleFrontEnd::type(const std::string& text) {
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
    auto top = topController(window ? window->rootViewController() : nullptr);
    if (!top) return "no screen to leave";
    if (auto navigation = top->navigationController();
        navigation && navigation->viewControllers().size() > 1) {
        navigation->popViewControllerAnimated(true);
        return {};
    }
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

std::string ConsoleFrontEnd::wait(const std::string& text) {
    double seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        seconds < 0 || seconds > 600) {
        return "wait takes a number of seconds from 0 to 600";
    }
    auto clock = platform::Clock::current();
    if (auto manual = std::dynamic_pointer_cast<platform::ManualClock>(clock)) {
        manual->advance(seconds);
    } else {
        platform::RunLoop::main().runUntil([] { return false; }, seconds);
    }
    return {};
}
