/*
 * Drives the client through its page in a headless browser and reports each step as a string,
 * empty on success. Positions come from the client's screen object in screen points, are shifted
 * by where the picture lies in the page, and go out as clicks or wheel turns. What the screen
 * shows is mostly read from the page's text dump, by JavaScript expressions built here. Inputs end
 * by waiting for the page's input queue to settle, so the next step looks at a client that has
 * already reacted.
 */
#include "tests/EndToEnd/BrowserMember.h"

#include "Platform/Foundation/JSON.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/EndToEnd/ScreenOnTheMainQueue.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace endtoend {

namespace {

// Between the navigation bar and the tab bar of the 375 x 667 point screen.
constexpr double kListTop = 64;
// With these bounds the list is 554 points high and its middle lies at 341. The stride below is
// well under that height, so two looks in a row overlap by at least 354 points.
constexpr double kListBottom = 618;
// One turn moves the list by at most this much, so nothing passes by unseen.
constexpr double kTurnStride = 200;
constexpr int kMostTurns = 90;

constexpr const char* kPushPrompt = "ENABLE NOTIFICATIONS";

// Builds a JavaScript expression that gives the first of the texts found in the dump, or an empty
// string. First means the order of the list, not of the screen: with A and B both shown, {A, B}
// gives A. It is truthy only on a find, so it serves both as a wait condition and as a query.
std::string dumpShowsAnyOf(const std::vector<std::string>& texts) {
    return "((dump, texts) => texts.find(text => dump.includes(text)) || '')("
           "document.getElementById('dump').textContent, " +
           nlohmann::json(texts).dump() + ")";
}

// What a wait that ran out saw instead: the texts the screen showed, in the order of its dump.
std::string shownTexts(browsertest::HeadlessBrowser& browser) {
    const auto texts = browser.evaluate(
        "(document.getElementById('dump').textContent.match(/text=\"[^\"]*\"/g) || [])"
        ".join(' ')");
    return texts && texts->is_string() ? "; it showed " + texts->get<std::string>()
                                       : "; the page showed nothing";
}

} // namespace

BrowserMember::BrowserMember(browsertest::HeadlessBrowser& browser, std::string address)
    : BrowserMember(browser, std::move(address), std::make_shared<ScreenOnTheMainQueue>()) {}

BrowserMember::BrowserMember(browsertest::HeadlessBrowser& browser, std::string address,
                             std::shared_ptr<ClientScreen> screen)
    : browser_(browser), address_(std::move(address)), screen_(std::move(screen)) {}

std::string BrowserMember::openThePage() {
    if (!browser_.navigate(address_)) return "the page did not load";
    // A version not set yet gives NaN, and NaN > 0 is false, so the wait goes on until a frame has
    // been marked.
    if (!browser_.waitFor("Number(document.getElementById('screen').dataset.version) > 0",
                          kStepSeconds))
        return "the page never showed the screen";
    return {};
}

std::string BrowserMember::takeInTurn(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        if (auto problem = step(); !problem.empty()) return problem;
    }
    return {};
}

std::string BrowserMember::messageRow(const std::string& text) {
    return "text=\"" + text + "\" read-only";
}

std::string BrowserMember::signIn(const std::string& email, const std::string& password) {
    // The lambdas capture by reference, which holds because takeInTurn runs them before signIn
    // returns. The wait for LOG IN must stay ahead of the second tap: the e-mail page also has a
    // text field, so the tap alone could hit that one and the password would go there.
    return takeInTurn({
        [&] { return openThePage(); },
        [&] { return tap("JOIN WITH EMAIL"); },
        [&] { return waitToSee("Enter email address to login or signup"); },
        [&] { return tapTheTextField(); },
        [&] { return type(email); },
        [&] { return pressReturn(); },
        [&] { return waitToSee("LOG IN"); },
        [&] { return tapTheTextField(); },
        [&] { return type(password); },
        [&] { return pressReturn(); },
    });
}

std::string BrowserMember::closeThePushPrompt() {
    return takeInTurn({
        [&] { return waitToSee(kPushPrompt); },
        [&] { return tapAt(187.5, 120); },
        [&] { return waitNotToSee(kPushPrompt); },
    });
}

std::string BrowserMember::waitToSee(const std::string& text) {
    std::string seen;
    return waitToSeeAnyOf({text}, &seen);
}

std::string BrowserMember::waitToSeeAnyOf(const std::vector<std::string>& texts,
                                          std::string* seen) {
    const std::string expression = dumpShowsAnyOf(texts);
    if (!browser_.waitFor(expression, kStepSeconds))
        return "the screen never showed " + nlohmann::json(texts).dump() + shownTexts(browser_);
    // The wait tells only that one of the texts is there; evaluating the same expression again
    // tells which. The caller's seen must not be null.
    const auto found = browser_.evaluate(expression);
    if (found && found->is_string()) *seen = found->get<std::string>();
    return {};
}

std::string BrowserMember::waitToSeeInTurn(const std::vector<std::string>& texts,
                                           const std::string& within, double seconds) {
    // A view's subviews are the lines after its own that are indented deeper.
    const std::string expression =
        "((lines, texts, within) => {"
        " let from = 0, to = lines.length;"
        " if (within) {"
        "  from = lines.findIndex(line => line.includes(within));"
        "  if (from < 0) return false;"
        "  const depth = lines[from].search(/\\S/);"
        "  for (to = from + 1; to < lines.length && lines[to].search(/\\S/) > depth; ++to) {}"
        " }"
        " for (let line = from; line + texts.length <= to; ++line)"
        "  if (texts.every((text, next) => lines[line + next].includes(text))) return true;"
        " return false;"
        "})(document.getElementById('dump').textContent.split('\\n'), " +
        nlohmann::json(texts).dump() + ", " + nlohmann::json(within).dump() + ")";
    if (browser_.waitFor(expression, seconds)) return {};
    return "the screen never showed " + nlohmann::json(texts).dump() + " in turn" +
           (within.empty() ? "" : " within " + within) + shownTexts(browser_);
}

// Succeeds at once when the text is not shown, so a text that is still to come must be awaited
// first, as closeThePushPrompt does.
std::string BrowserMember::waitNotToSee(const std::string& text) {
    if (!browser_.waitFor("!(" + dumpShowsAnyOf({text}) + ")", kStepSeconds))
        return "the screen kept showing " + nlohmann::json(text).dump() + shownTexts(browser_);
    return {};
}

std::string BrowserMember::tapAt(double x, double y) {
    return clickAt(x, y);
}

std::string BrowserMember::tap(const std::string& text) {
    if (auto problem = waitToSee(text); !problem.empty()) return problem;
    const auto point = screen_->centreOfViewShowing(text);
    if (!point) return "nothing on screen shows \"" + text + "\"";
    return clickAt(point->x, point->y);
}

std::string BrowserMember::tapTheTextField() {
    if (auto problem = waitToSee("TextField ("); !problem.empty()) return problem;
    const auto point = screen_->centreOfTextField();
    if (!point) return "no text field is on screen";
    return clickAt(point->x, point->y);
}

std::string BrowserMember::tapTheImage(const std::string& name) {
    const auto frame = screen_->frameOfViewShowingImage(name, false);
    if (!frame) return "nothing on screen shows the image " + name;
    return clickAt(frame->midX(), frame->midY());
}

std::string BrowserMember::type(const std::string& text) {
    if (!browser_.type(text)) return "the keys were not delivered";
    return waitForTheClient();
}

std::string BrowserMember::typeKeys(const std::string& text) {
    for (size_t start = 0; start < text.size();) {
        // Takes one UTF-8 character at a time: bytes of the form 10xxxxxx continue the one before.
        // For é, bytes C3 A9, the second gives A9 & C0 = 80, so both go out as one key.
        size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        if (!browser_.typeKey(text.substr(start, end - start)))
            return "the keys were not delivered";
        start = end;
    }
    return waitForTheClient();
}

std::string BrowserMember::insertText(const std::string& text) {
    if (!browser_.insertText(text)) return "the text was not delivered";
    return waitForTheClient();
}

std::string BrowserMember::pressReturn() {
    if (!browser_.press("Enter")) return "the return key was not delivered";
    return waitForTheClient();
}

std::string BrowserMember::scrollUntilImageShows(const std::string& name) {
    for (int turn = 0; turn <= kMostTurns; ++turn) {
        const auto frame = screen_->frameOfViewShowingImage(name, false);
        // The whole image must lie between the bars, so one taller than 554 points never counts as
        // shown.
        if (frame && frame->minY() >= kListTop && frame->maxY() <= kListBottom) return {};
        // Towards the image once it is in the list, even under a popover, else on down the list.
        const auto inList = frame ? frame : screen_->frameOfViewShowingImage(name, true);
        const double middle = (kListTop + kListBottom) / 2;
        // Steers the image's middle towards 341, at most one stride at a time. A middle at 900 is
        // 559 away and gives 200, one at 100 gives -200 and turns back, and one at 400 gives 59.
        const double distance =
            inList ? std::clamp(inList->midY() - middle, -kTurnStride, kTurnStride) : kTurnStride;
        if (auto problem = turnWheel(distance); !problem.empty()) return problem;
    }
    return "the list never showed the image " + name;
}

std::string BrowserMember::scrollUntilTextShows(const std::string& text) {
    if (auto problem = waitForTheClient(); !problem.empty()) return problem;
    for (int turn = 0; turn <= kMostTurns; ++turn) {
        const auto point = screen_->centreOfViewShowing(text);
        // Only the centre has to lie between the bars, which is the point tap clicks. The turns go
        // down only, so the search must start at or above the row.
        if (point && point->y >= kListTop && point->y <= kListBottom) return {};
        if (auto problem = turnWheel(kTurnStride); !problem.empty()) return problem;
    }
    return "the list never showed \"" + text + "\"";
}

std::string BrowserMember::openChat(const std::string& name) {
    const std::string title = "text=\"" + name + "\"";
    std::string problem;
    for (int attempt = 0; attempt < 3; ++attempt) {
        problem = scrollUntilTextShows(name);
        if (problem.empty()) problem = tap(name);
        if (problem.empty()) problem = waitToSee("QVChatTitleView");
        if (!problem.empty()) continue;
        // Some chat is open now, and its title tells whether it is the right one. The wait is 10
        // seconds instead of 90 because a wrong chat uses it up in full before the member goes
        // back.
        problem = waitToSeeInTurn({title}, "QVChatTitleView", 10);
        if (problem.empty()) return {};
        // The next attempt needs the list, so a failure to get back to it is returned instead of
        // retried.
        if (auto back = tapTheImage("iconTopBack"); !back.empty()) return back;
        if (auto left = waitNotToSee("QVChatTitleView"); !left.empty()) return left;
    }
    return problem;
}

std::string BrowserMember::waitForThePicture() {
    // The stream paints each frame into the canvas and then marks it with the frame's version.
    const std::string loaded = "Number(document.getElementById('screen').dataset.version) > 0";
    if (!browser_.waitFor(loaded, kStepSeconds)) return "the page's picture never loaded";
    return {};
}

std::optional<platform::Point> BrowserMember::screenOrigin() {
    // The picture is drawn at the screen's size in points, so a point of the screen is a CSS
    // pixel from the picture's corner.
    const auto box = browser_.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
        " return [r.left, r.top]; })()");
    if (!box || !box->is_array() || box->size() != 2) return std::nullopt;
    return platform::Point{(*box)[0].get<double>(), (*box)[1].get<double>()};
}

std::string BrowserMember::clickAt(double x, double y) {
    const auto origin = screenOrigin();
    if (!origin) return "the screen's picture is not placed";
    // With the picture's corner at (20, 50), a tap at (187.5, 120) becomes a click at (207.5,
    // 170). The corner is read anew for each click, so a picture that has moved in the page is
    // still hit.
    if (!browser_.click(origin->x + x, origin->y + y)) return "the click was not delivered";
    return waitForTheClient();
}

std::string BrowserMember::turnWheel(double distance) {
    const auto origin = screenOrigin();
    if (!origin) return "the screen's picture is not placed";
    // A turn moves the list by exactly its distance; a drag's glide could carry a row past unseen.
    if (!browser_.wheel(origin->x + 187.5, origin->y + (kListTop + kListBottom) / 2, distance))
        return "the wheel turn was not delivered";
    return waitForTheClient();
}

std::string BrowserMember::waitForTheClient() {
    // The page sends inputs one after another on a promise chain; once it has settled, the client
    // has taken every input and drawn what they set off.
    const auto settled = browser_.evaluate("queue.then(() => true)");
    // A failed evaluation and a result other than true both count as input not taken.
    return settled && *settled == true ? std::string() : "the client did not take the input";
}

} // namespace endtoend
