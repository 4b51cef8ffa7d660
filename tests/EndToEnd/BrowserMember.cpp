#include "tests/EndToEnd/BrowserMember.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/EndToEnd/ScreenTargets.h"

#include <chrono>
#include <functional>
#include <future>
#include <optional>

namespace endtoend {

namespace {

// The bound on one step: sign-in and the first feed page go through the sample server, and
// drawing under the sanitizers on a loaded machine takes seconds.
constexpr double kStepSeconds = 90;

std::optional<platform::Point>
askTheMainQueue(std::function<std::optional<platform::Point>()> question) {
    auto answer = std::make_shared<std::promise<std::optional<platform::Point>>>();
    auto future = answer->get_future();
    platform::DispatchQueue::main()->async(
        [answer, question = std::move(question)] { answer->set_value(question()); });
    if (future.wait_for(std::chrono::duration<double>(kStepSeconds)) != std::future_status::ready)
        return std::nullopt;
    return future.get();
}

std::string dumpShowsAnyOf(const std::vector<std::string>& texts) {
    return "((dump, texts) => texts.find(text => dump.includes(text)) || '')("
           "document.getElementById('dump').textContent, " +
           nlohmann::json(texts).dump() + ")";
}

} // namespace

BrowserMember::BrowserMember(browsertest::HeadlessBrowser& browser, std::string address)
    : browser_(browser), address_(std::move(address)) {}

std::string BrowserMember::openThePage() {
    if (!browser_.navigate(address_)) return "the page did not load";
    if (!browser_.waitFor("Number(document.getElementById('screen').dataset.version) > 0",
                          kStepSeconds))
        return "the page never showed the screen";
    return {};
}

std::string BrowserMember::waitToSee(const std::string& text) {
    std::string seen;
    return waitToSeeAnyOf({text}, &seen);
}

std::string BrowserMember::waitToSeeAnyOf(const std::vector<std::string>& texts,
                                          std::string* seen) {
    const std::string expression = dumpShowsAnyOf(texts);
    if (!browser_.waitFor(expression, kStepSeconds))
        return "the screen never showed " + nlohmann::json(texts).dump();
    const auto found = browser_.evaluate(expression);
    if (found && found->is_string()) *seen = found->get<std::string>();
    return {};
}

std::string BrowserMember::tap(const std::string& text) {
    if (auto problem = waitToSee(text); !problem.empty()) return problem;
    const auto point = askTheMainQueue([text] { return ScreenTargets::centreOfViewShowing(text); });
    if (!point) return "nothing on screen shows \"" + text + "\"";
    return clickAt(point->x, point->y);
}

std::string BrowserMember::tapTheTextField() {
    if (auto problem = waitToSee("TextField ("); !problem.empty()) return problem;
    const auto point = askTheMainQueue([] { return ScreenTargets::centreOfTextField(); });
    if (!point) return "no text field is on screen";
    return clickAt(point->x, point->y);
}

std::string BrowserMember::type(const std::string& text) {
    if (!browser_.type(text)) return "the keys were not delivered";
    return waitForTheClient();
}

std::string BrowserMember::pressReturn() {
    if (!browser_.press("Enter")) return "the return key was not delivered";
    return waitForTheClient();
}

std::string BrowserMember::clickAt(double x, double y) {
    // The picture is drawn at the screen's size in points, so a point of the screen is a CSS
    // pixel from the picture's corner.
    const auto box = browser_.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
        " return [r.left, r.top]; })()");
    if (!box || !box->is_array() || box->size() != 2) return "the screen's picture is not placed";
    const double left = (*box)[0];
    const double top = (*box)[1];
    if (!browser_.click(left + x, top + y)) return "the click was not delivered";
    return waitForTheClient();
}

std::string BrowserMember::waitForTheClient() {
    // The page sends inputs one after another on a promise chain; once it has settled, the client
    // has taken every input and drawn what they set off.
    const auto settled = browser_.evaluate("queue.then(() => true)");
    return settled && *settled == true ? std::string() : "the client did not take the input";
}

} // namespace endtoend
