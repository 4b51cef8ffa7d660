#include "App/Web/WebFrontEnd.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/KeyboardDriver.h"
#include "tests/App/WebTestScreen.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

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

} // namespace

TEST(WebFrontEndInBrowser, ClickOnTheScreenTapsAndThePageFollows) {
    const auto executable = HeadlessBrowser::find();
    if (!executable) GTEST_SKIP() << "chromium is not installed (scripts/setup --browser)";
    platform::KeyboardDriver::shared().reset();
    webtest::TestWindow screen;
    std::string error;
    auto web = WebFrontEnd::start(0, &error, 60);
    ASSERT_TRUE(web) << error;
    auto browser = HeadlessBrowser::launch(*executable, &error);
    ASSERT_TRUE(browser) << error;

    // The browser is driven from a thread of its own while the main loop serves the client.
    auto outcome =
        std::async(std::launch::async, [&] { return clickTheButton(*browser, web->address()); });
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        240));
    EXPECT_EQ(outcome.get().failure, "");
    EXPECT_EQ(screen.screen->taps, 1);
}
