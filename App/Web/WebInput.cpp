/*
 * Carries out the page's inputs on the screen as touches, text edits and console commands,
 * answering with an empty string or a problem to show. A streamed touch runs from touchDown
 * through touchMove, which only queues steps, to touchUp or touchCancel; takeNextStep plays the
 * queue as frames are drawn. The calls that begin or end a touch first play what is still queued,
 * so steps keep their order and their own press. A press on the drawn keys, or while an alert is
 * up, starts no touch: its point is kept and tapped at release.
 */
#include "App/Web/WebInput.h"

#include "App/Console/ConsoleFrontEnd.h"
#include "Platform/Drawing/AlertLayout.h"
#include "Platform/Drawing/KeyboardLayout.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/View.h"

namespace {

constexpr const char* kNoInput = "no text field is being edited";
// How far the list may trail the finger's latest step, in the page's milliseconds or, for steps
// without times, in steps, before the oldest are taken unseen.
constexpr double kMostMillisecondsBehind = 50;
constexpr size_t kMostStepsBehind = 3;

// The line of the console's answer that names a problem, without its "? ".
std::string problemIn(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // The first such line wins: "? no page" gives "no page", and output without one counts as
        // success.
        if (line.starts_with("? ")) return line.substr(2);
    }
    return {};
}

// The keys are drawn, and take the point, only where the keyboard shows them: a field with an
// input view of its own (a picker) shows that view in the keyboard's place instead.
bool keysTakePoint(platform::Point point) {
    const auto& keyboard = platform::KeyboardDriver::shared();
    if (!keyboard.isVisible() || !keyboard.frame().contains(point)) return false;
    const auto input = std::dynamic_pointer_cast<platform::TextInput>(keyboard.responder());
    // A responder that is not a text input has no input view to ask about, so the keys count as
    // shown.
    return !input || !input->inputView();
}

} // namespace

WebInput::WebInput()
    : touches_(std::make_unique<platform::TouchSynthesizer>()),
      console_(std::make_unique<ConsoleFrontEnd>(consoleOutput_)) {}

// Defined where the types held by the unique_ptr members are complete, as deleting them requires.
WebInput::~WebInput() = default;

// Tries the keys first, then the front alert's buttons, and sends a real touch only when neither
// takes the point.
std::string WebInput::tap(platform::Point point) {
    if (keysTakePoint(point)) {
        const auto key =
            platform::KeyboardLayout::keyAtPoint(platform::KeyboardDriver::shared().frame(), point);
        // A point on the keyboard but on no key is swallowed, so it can't reach a view underneath.
        if (!key) return {};
        switch (key->kind) {
        case platform::KeyboardLayout::KeyKind::Character:
        case platform::KeyboardLayout::KeyKind::Space:
            return type(key->label);
        case platform::KeyboardLayout::KeyKind::Delete:
            return deleteBackward();
        case platform::KeyboardLayout::KeyKind::Return:
            return pressReturn();
        case platform::KeyboardLayout::KeyKind::Shift:
        case platform::KeyboardLayout::KeyKind::Numbers:
            return {};
        }
    }
    const auto alerts = platform::AlertController::presentedAlerts();
    if (!alerts.empty()) {
        const auto& alert = alerts.front();
        const auto view = alert->view();
        const platform::AlertLayout layout(*alert, view->bounds());
        if (auto action = layout.actionAtPoint(view->convertPointFromView(point, nullptr))) {
            return alert->tapActionWithTitle(action->title().value_or(""))
                       ? std::string()
                       : "that button cannot be tapped now";
        }
    }
    return touches_->tapAtPoint(point) ? std::string() : "the tap was not taken";
}

std::string WebInput::drag(const std::vector<platform::Point>& points) {
    if (points.empty()) return "a drag needs points";
    if (!touches_->touchDown(points.front())) return "the drag was not taken";
    // Starts at 1 because the first point was the press; a single point is thus pressed and
    // released in place.
    for (size_t i = 1; i < points.size(); ++i)
        touches_->touchMove(points[i]);
    touches_->touchUp();
    return {};
}

std::string WebInput::type(const std::string& text) {
    auto input = platform::TextInput::firstResponderInput();
    if (!input) return kNoInput;
    input->insertText(text);
    return {};
}

std::string WebInput::pressReturn() {
    auto input = platform::TextInput::firstResponderInput();
    if (!input) return kNoInput;
    input->pressReturn();
    return {};
}

std::string WebInput::deleteBackward() {
    auto input = platform::TextInput::firstResponderInput();
    if (!input) return kNoInput;
    input->deleteBackward();
    return {};
}

std::string WebInput::moveCaret(platform::TextInput::Direction direction) {
    auto input = platform::TextInput::firstResponderInput();
    if (!input) return kNoInput;
    input->moveCaret(direction);
    return {};
}

std::string WebInput::back() {
    // Empties what earlier commands printed, or an old problem would be reported again.
    consoleOutput_.str({});
    console_->execute("back");
    return problemIn(consoleOutput_.str());
}

bool WebInput::drawnControlsTakePoint(platform::Point point) const {
    return keysTakePoint(point) || !platform::AlertController::presentedAlerts().empty();
}

std::optional<double> WebInput::sinceDown(std::optional<double> at) const {
    if (!at || !downAt_) return std::nullopt;
    // Page milliseconds become seconds since the press: 1500 after a press at 1000 gives 0.5.
    return (*at - *downAt_) / 1000;
}

std::string WebInput::touchDown(platform::Point point, std::optional<double> at) {
    takeEveryStep();
    // Ends a touch whose release never arrived, before the new one begins.
    if (touches_->isTouching()) touches_->touchUp();
    pressedForTap_.reset();
    if (drawnControlsTakePoint(point)) {
        pressedForTap_ = point;
        return {};
    }
    if (!touches_->touchDown(point)) return "the touch was not taken";
    lastPoint_ = point;
    // Stored even when empty, so an earlier press's time is not used for this touch.
    downAt_ = at;
    return {};
}

std::string WebInput::touchMove(const std::vector<Step>& steps) {
    if (pressedForTap_ || !touches_->isTouching()) return {};
    steps_.insert(steps_.end(), steps.begin(), steps.end());
    return {};
}

// Plays one step for the coming frame, after catching up, and tells the pacer whether more wait.
// With steps at 0, 16, 32, 48, 64 and 80 ms, those at 0 and 16 trail by more than 50 and are taken
// at once, 32 is the frame's own step, and three remain. Five steps without times lose two the
// same way, then one, leaving two.
bool WebInput::takeNextStep() {
    const auto tooFarBehind = [this] {
        const auto& oldest = steps_.front();
        const auto& latest = steps_.back();
        if (oldest.at && latest.at) return *latest.at - *oldest.at > kMostMillisecondsBehind;
        return steps_.size() > kMostStepsBehind;
    };
    // Late steps are still handed to the touch, not dropped; the last one is kept back so the
    // frame has a step to show.
    while (steps_.size() > 1 && tooFarBehind()) {
        take(steps_.front());
        steps_.pop_front();
    }
    if (steps_.empty()) return false;
    take(steps_.front());
    steps_.pop_front();
    return !steps_.empty();
}

void WebInput::take(const Step& step) {
    // Checked again because the touch may have ended since the step was queued.
    if (pressedForTap_ || !touches_->isTouching()) return;
    touches_->touchMove(step.point, sinceDown(step.at));
    lastPoint_ = step.point;
}

void WebInput::takeEveryStep() {
    for (const auto& step : steps_)
        take(step);
    steps_.clear();
}

std::string WebInput::touchUp(platform::Point point, bool heldStill, std::optional<double> at) {
    takeEveryStep();
    if (pressedForTap_) {
        const platform::Point pressed = *pressedForTap_;
        pressedForTap_.reset();
        // Taps where the press began, even if the pointer slid elsewhere before its release.
        return tap(pressed);
    }
    if (!touches_->isTouching()) return {};
    // A last move at rest leaves the finger no speed to give the list.
    if (point != lastPoint_ || heldStill) touches_->touchMove(point, sinceDown(at));
    touches_->touchUp(sinceDown(at));
    return {};
}

std::string WebInput::touchCancel() {
    takeEveryStep();
    // Forgetting the kept point means a cancelled press types no key and picks no alert button.
    pressedForTap_.reset();
    touches_->touchCancel();
    return {};
}

std::string WebInput::wheel(platform::Point point, platform::Point delta) {
    return touches_->scrollWheel(point, delta) ? std::string() : "nothing there scrolls that way";
}
