#include "App/Web/WebFrontEnd.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/KeyboardDriver.h"
#include "tests/App/WebTestScreen.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using browsertest::HeadlessBrowser;
using webtest::TestScreen;

namespace {

// The colour of a point of the page's picture of the screen, as "r,g,b", read from its canvas.
std::string pixelExpression(platform::Point point) {
    return "(() => { const canvas = document.getElementById('screen');"
           " if (!canvas.dataset.version) return '';"
           " const p = canvas.getContext('2d').getImageData(" +
           std::to_string(int(point.x * 2)) + ", " + std::to_string(int(point.y * 2)) +
           ", 1, 1).data; return p[0] + ',' + p[1] + ',' + p[2]; })()";
}

std::string dumpHas(const std::string& text) {
    return "document.getElementById('dump').textContent.includes('" + text + "')";
}

// The same, for any text: given to the page as a JSON string.
std::string dumpShows(const std::string& text) {
    return "document.getElementById('dump').textContent.includes(" + nlohmann::json(text).dump() +
           ")";
}

struct Outcome {
    std::string failure;
};

// What the member does in the browser, step by step; the first step that fails says why.
Outcome clickTheButton(HeadlessBrowser& browser, const std::string& address) {
    const platform::Point panel = TestScreen::kPanel.center();
    if (!browser.navigate(address)) return {"the page did not load"};
    if (!browser.waitFor(dumpHas("text=\\\"Not tapped\\\"") + " && " + pixelExpression(panel) +
                             " === '0,0,255'",
                         30))
        return {"the page never showed the test screen"};
    const auto box = browser.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
        " return [r.left, r.top, r.width]; })()");
    if (!box || !box->is_array() || box->size() != 3 || (*box)[2] != 375)
        return {"the picture is not 375 points wide"};
    const double left = (*box)[0];
    const double top = (*box)[1];
    if (!browser.click(left + TestScreen::kButton.midX(), top + TestScreen::kButton.midY()))
        return {"the click was not delivered"};
    if (!browser.waitFor(dumpHas("text=\\\"Tapped\\\""), 30))
        return {"the dump never showed the tap"};
    if (!browser.waitFor(pixelExpression(panel) + " === '0,255,0'", 30))
        return {"the picture never showed the tap"};
    return {};
}

// The ways text reaches the page, each with what it must type into the field being edited; `field`
// is where the field lies in the page.
struct TypingCase {
    std::string way;
    std::function<bool(HeadlessBrowser&, platform::Point field)> input;
    std::string typed;
};

const std::vector<TypingCase> kTypingCases = {
    {"a key for each letter", [](auto& b, auto) { return b.type("Ab"); }, "Ab"},
    {"a key of another script", [](auto& b, auto) { return b.typeKey("\u05e9"); }, "\u05e9"},
    {"a key with an emoji", [](auto& b, auto) { return b.typeKey("\U0001F600"); }, "\U0001F600"},
    {"keys that name no text",
     [](auto& b, auto) {
         return b.press("Shift") && b.press("F1") && b.press("Dead") && b.press("Unidentified");
     },
     ""},
    {"an emoji picker's joined family",
     [](auto& b, auto) { return b.insertText("\U0001F468\u200D\U0001F469\u200D\U0001F467"); },
     "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
    {"an emoji picker's flag and skin tone",
     [](auto& b, auto) { return b.insertText("\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FD"); },
     "\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FD"},
    {"an input method's text, once composed",
     [](auto& b, auto) {
         return b.compose("n") && b.compose("\u4f60") && b.insertText("\u4f60\u597d");
     },
     "\u4f60\u597d"},
    {"a picker's text after a click beside the screen and one on the field",
     [](auto& b, auto field) {
         return b.click(field.x + 500, field.y) && b.click(field.x, field.y) &&
                b.insertText("\u05e9\u05dc\u05d5\u05dd");
     },
     "\u05e9\u05dc\u05d5\u05dd"},
    {"a key after the input method", [](auto& b, auto) { return b.typeKey("!"); }, "!"},
};

// Clicks the field and makes each case's input in turn; after each, the field holds what all
// cases so far typed, once each. The first case that fails says why.
Outcome typeEveryWay(HeadlessBrowser& browser, const std::string& address) {
    if (!browser.navigate(address)) return {"the page did not load"};
    if (!browser.waitFor(dumpHas("placeholder=\\\"Name\\\"") +
                             " && document.getElementById('screen').dataset.version",
                         30))
        return {"the page never showed the test screen"};
    const auto box = browser.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
        " return [r.left, r.top]; })()");
    if (!box || !box->is_array() || box->size() != 2) return {"the picture is not placed"};
    const platform::Point field{(*box)[0].get<double>() + TestScreen::kField.midX(),
                                (*box)[1].get<double>() + TestScreen::kField.midY()};
    if (!browser.click(field.x, field.y)) return {"the click was not delivered"};
    if (!browser.waitFor(dumpHas("editing"), 30)) return {"the field never began editing"};
    std::string typed;
    for (const auto& typingCase : kTypingCases) {
        if (!typingCase.input(browser, field)) return {typingCase.way + ": not delivered"};
        typed += typingCase.typed;
        const auto settled = browser.evaluate("queue.then(() => true)");
        if (!settled || *settled != true) return {typingCase.way + ": the client did not take it"};
        const std::string shown = "text=" + nlohmann::json(typed).dump() + " editing";
        if (!browser.waitFor(dumpShows(shown), 30)) {
            const auto dump =
                browser.evaluate("document.getElementById('dump').textContent.split('\\n')"
                                 ".find(line => line.includes('TextField')) || ''");
            return {typingCase.way + ": the field shows " + (dump ? dump->dump() : "nothing") +
                    ", not " + shown};
        }
    }
    return {};
}

} // namespace

// The test screen served by the browser front end to Chromium; skipped where Chromium is not
// installed.
class WebFrontEndInBrowser : public testing::Test {
protected:
    void SetUp() override {
        const auto executable = HeadlessBrowser::find();
        if (!executable) GTEST_SKIP() << "chromium is not installed (scripts/setup --browser)";
        platform::KeyboardDriver::shared().reset();
        screen.emplace();
        std::string error;
        web = WebFrontEnd::start(0, &error, 60);
        ASSERT_TRUE(web) << error;
        browser = HeadlessBrowser::launch(*executable, &error);
        ASSERT_TRUE(browser) << error;
    }

    // The browser is driven from a thread of its own while the main loop serves the client.
    void walk(const std::function<Outcome(HeadlessBrowser&, const std::string&)>& road) {
        auto outcome =
            std::async(std::launch::async, [&] { return road(*browser, web->address()); });
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            240));
        EXPECT_EQ(outcome.get().failure, "");
    }

    std::optional<webtest::TestWindow> screen;
    std::unique_ptr<WebFrontEnd> web;
    std::unique_ptr<HeadlessBrowser> browser;
};

TEST_F(WebFrontEndInBrowser, TextTypedEveryWayReachesTheFieldOnce) {
    walk(typeEveryWay);
}

TEST_F(WebFrontEndInBrowser, ClickOnTheScreenTapsAndThePageFollows) {
    ASSERT_NO_FATAL_FAILURE(walk(clickTheButton));
    EXPECT_EQ(screen->screen->taps, 1);
}
