/*
 * Drives a running web front end over real HTTP on the loopback address and checks both what comes
 * back and what happened to the test screen behind it. Requests leave from worker threads while
 * the test's own thread runs the main loop, so a test can send an input, wait for its answer and
 * then read the screen's objects directly. Reads and inputs carry a token taken from a loaded
 * page; without a known one they are refused. Screen changes are followed by version number,
 * through single state reads, long polls and a stream of frames. Tests give positions in points,
 * while pictures have two pixels to a point.
 */
#include "App/Web/PageSessions.h"
#include "App/Web/WebFrontEnd.h"
#include "Platform/Device/Application.h"
#include "Platform/Drawing/AlertLayout.h"
#include "Platform/Drawing/KeyboardLayout.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/TextFieldDelegate.h"
#include "Platform/UI/Window.h"
#include "tests/App/WebTestScreen.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// What a request brought back, copied out of the client's result so that it outlives the client. A
// status of 0 means that no HTTP answer came, which keeps a failed connection apart from a refusal
// such as 403.
struct Answer {
    int status = 0;
    std::string body;
    httplib::Headers headers;
    // Parses without exceptions: a body that is not JSON gives a discarded value, so the
    // expectation that reads it fails instead of the parser throwing.
    json value() const { return json::parse(body, nullptr, false); }
};

// The front end on a free port over the test screen; requests are made off the main thread
// while the main loop runs, as the browser makes them.
struct WebFrontEndTest : testing::Test {
    // Declared before the front end, so the window exists before SetUp starts serving it and is
    // destroyed after the server.
    webtest::TestWindow screen;
    std::unique_ptr<WebFrontEnd> web;

    // The keyboard driver is shared by the whole process, so what an earlier test left in it is
    // cleared before the server starts. Port 0 leaves the choice of port to the system; requests
    // then ask the front end which one it got.
    void SetUp() override {
        platform::KeyboardDriver::shared().reset();
        std::string error;
        // Drawing under the sanitizers on a loaded machine can take seconds.
        web = WebFrontEnd::start(0, &error, 60);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null front end.
        ASSERT_TRUE(web) << error;
    }
    // The server goes first, so no request can arrive while the shared keyboard state is cleared.
    // Work still queued on the main loop is then run here rather than during the next test.
    void TearDown() override {
        web.reset();
        platform::KeyboardDriver::shared().reset();
        platform::RunLoop::main().runPending();
    }

    // Runs the call on a worker thread with a client of its own and keeps the main loop turning
    // until the answer is there. Waiting directly on the future would stop the main loop, and with
    // it anything the answer needs done there.
    Answer request(std::function<httplib::Result(httplib::Client&)> call) {
        auto answer = std::async(std::launch::async, [this, call] {
            httplib::Client client("127.0.0.1", web->port());
            client.set_read_timeout(30, 0);
            auto result = call(client);
            return result ? Answer{result->status, result->body, result->headers} : Answer{};
        });
        // An EXPECT, because the ASSERT macros return without a value and so cannot stand in a
        // function that returns one. If this wait gives up, get() below still blocks until the
        // client finishes or times out.
        EXPECT_TRUE(qvtest::runMainLoopUntil(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return answer.get();
    }

    // An input, with the token of the page the test loaded for its inputs.
    Answer post(const std::string& path, const json& body,
                const std::string& type = "application/json") {
        // Worked out before the request below is built, since the first use of a token loads the
        // page with a request of its own.
        const std::string target = withToken(path);
        return request([=](httplib::Client& client) {
            return client.Post(target.c_str(), body.dump(), type.c_str());
        });
    }

    // Loads a page at the first call and keeps its token, so the inputs of a test come from one
    // page. The path must have no query yet, because the token is added with "?"; further
    // parameters go after the result with "&".
    std::string withToken(const std::string& path) {
        if (inputToken.empty()) inputToken = pageToken();
        return path + "?token=" + inputToken;
    }
    // Empty until the first input. GoogleTest builds a new fixture for each test, so a token is
    // not carried to a front end that did not issue it.
    std::string inputToken;

    Answer get(const std::string& path, httplib::Headers headers = {}) {
        return request([=](httplib::Client& client) { return client.Get(path.c_str(), headers); });
    }

    // The centre of a rectangle as the x and y an input expects, in points. Pixel checks double
    // the same centre.
    static json point(platform::Rect rect) { return {{"x", rect.midX()}, {"y", rect.midY()}}; }

    // Loads the page, as a browser would, and answers the token written into it.
    std::string pageToken() {
        // A new load each time, so two calls stand for two pages. The token is what lies between
        // the mark and the next quote: const token = "ab12" gives ab12. Without the mark the
        // result is empty, which callers see as a refused read.
        const std::string page = get("/").body;
        const std::string mark = "const token = \"";
        const size_t start = page.find(mark);
        if (start == std::string::npos) return {};
        const size_t end = page.find('"', start + mark.size());
        return page.substr(start + mark.size(), end - start - mark.size());
    }
};

} // namespace

TEST_F(WebFrontEndTest, ServesThePageTheScreenAndItsDump) {
    const Answer page = get("/");
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("<canvas id=\"screen\""), std::string::npos);
    const std::string token = pageToken();
    ASSERT_EQ(token.size(), 32u);

    // The lowest version expected is 1, so asking for what came after 0 is answered with the
    // present screen instead of waiting for a change.
    const json state = get("/state?after=0&token=" + token).value();
    EXPECT_GE(state["version"].get<int>(), 1);
    EXPECT_NE(state["dump"].get<std::string>().find("text=\"Not tapped\""), std::string::npos);
    EXPECT_EQ(state["width"], 375);

    const Answer png = get("/screen.png?token=" + token);
    ASSERT_EQ(png.status, 200);
    const auto image = platform::Image::decode(png.body);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 750);
    // Channels come as red, green, blue, alpha: the panel is opaque blue until the button is
    // tapped. The point is doubled because the picture is 750 pixels wide for a screen of 375
    // points.
    EXPECT_EQ(image->pixelAt(int(webtest::TestScreen::kPanel.midX() * 2),
                             int(webtest::TestScreen::kPanel.midY() * 2)),
              (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

// What a browser accepts does not make the front end spend its time compressing for loopback.
TEST_F(WebFrontEndTest, AnswersGoOutUncompressedWhateverTheBrowserAccepts) {
    const httplib::Headers accepts = {{"Accept-Encoding", "gzip, deflate, br, zstd"}};
    // Sends a GET when the body is empty and a POST otherwise, both with the browser's list of
    // accepted encodings.
    const auto plainAnswer = [&](const std::string& path, const std::string& body) {
        return request([=](httplib::Client& client) {
            // With decoding switched off the client hands over the body as it was sent, so a
            // compressed answer would fail the text searches below instead of being unpacked
            // unnoticed.
            client.set_decompress(false);
            return body.empty() ? client.Get(path.c_str(), accepts)
                                : client.Post(path.c_str(), accepts, body, "application/json");
        });
    };
    const Answer page = plainAnswer("/", "");
    EXPECT_NE(page.body.find("<canvas id=\"screen\""), std::string::npos);
    const std::string token = pageToken();
    const Answer state = plainAnswer("/state?after=0&token=" + token, "");
    EXPECT_NE(state.value()["dump"].get<std::string>().find("Not tapped"), std::string::npos);
    const Answer tap = plainAnswer(withToken("/tap"), point(webtest::TestScreen::kButton).dump());
    EXPECT_EQ(tap.value()["ok"], true) << tap.body;
    // Malformed input takes the error path, whose answer must be readable JSON as well.
    EXPECT_EQ(plainAnswer(withToken("/tap"), "{").value()["ok"], false);
}

TEST_F(WebFrontEndTest, ClickTapsAndTheNewScreenComesBack) {
    const std::string token = pageToken();
    const auto before = get("/state?after=0&token=" + token).value()["version"].get<uint64_t>();
    // The answer to the tap itself carries the new state, so the page need not ask again: its
    // version must be above the one read before, and its dump must show the changed label.
    const json answer = post("/tap", point(webtest::TestScreen::kButton)).value();
    EXPECT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(screen.screen->taps, 1);
    EXPECT_GT(answer["state"]["version"].get<uint64_t>(), before);
    EXPECT_NE(answer["state"]["dump"].get<std::string>().find("text=\"Tapped\""),
              std::string::npos);
    const auto image = platform::Image::decode(get("/screen.png?token=" + token).body);
    ASSERT_TRUE(image);
    // Green in place of the blue it starts with, which shows that the picture was redrawn and not
    // just the dump.
    EXPECT_EQ(image->pixelAt(int(webtest::TestScreen::kPanel.midX() * 2),
                             int(webtest::TestScreen::kPanel.midY() * 2)),
              (std::array<uint8_t, 4>{0, 255, 0, 255}));
}

// Web addresses a tap opened come back with its answer for the page to open in tabs of their
// own, which it does only for web addresses; other links, and taps that open nothing, bring none.
TEST_F(WebFrontEndTest, WebAddressesATapOpensComeBackForThePageToOpen) {
    // Tapped before the handler below is added: a tap that opens nothing leaves the key out
    // altogether, rather than sending an empty list.
    EXPECT_FALSE(post("/tap", point(webtest::TestScreen::kButton)).value().contains("open"));
    // The handler opens a telephone link and a web address in one tap, so the answer has to pick
    // out the second and leave out the first.
    screen.screen->button->addTarget(
        nullptr, "open",
        [](const auto&) {
            auto application = platform::Application::shared();
            application->openURL(*platform::URL::parse("tel:+15551234"));
            application->openURL(*platform::URL::parse("https://site.example/page"));
        },
        platform::ControlEvents::TouchUpInside);
    const json answer = post("/tap", point(webtest::TestScreen::kButton)).value();
    EXPECT_EQ(answer["open"], json::array({"https://site.example/page"})) << answer.dump();
    // Looks in the served page for its own check of the links. Unescaped, the text is
    // /^https?:\/\//i.test(link), so the page filters by scheme too and does not rely on the
    // server alone.
    EXPECT_NE(get("/").body.find("/^https?:\\/\\//i.test(link)"), std::string::npos);
}

TEST_F(WebFrontEndTest, LongPollWakesOnAChangeMadeInTheClient) {
    const std::string token = pageToken();
    const auto version = get("/state?after=0&token=" + token).value()["version"].get<uint64_t>();
    // Asks for something newer than the version just read, so the read has nothing to return until
    // the label changes. It does not matter whether the read or the change gets there first: in
    // both cases the answer must be above that version.
    auto waiting = std::async(std::launch::async, [&] {
        httplib::Client client("127.0.0.1", web->port());
        client.set_read_timeout(30, 0);
        auto result =
            client.Get(("/state?after=" + std::to_string(version) + "&token=" + token).c_str());
        return result ? json::parse(result->body) : json();
    });
    // The change is the client's own, made on the main loop; the frame after it sees it.
    platform::DispatchQueue::main()->async([&] { screen.screen->label->setText("Changed"); });
    // The queued change runs inside this wait, since the test's thread is the one that turns the
    // main loop.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return waiting.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const json state = waiting.get();
    EXPECT_GT(state["version"].get<uint64_t>(), version);
    EXPECT_NE(state["dump"].get<std::string>().find("text=\"Changed\""), std::string::npos);
}

TEST_F(WebFrontEndTest, TypingGoesToTheFieldBeingEdited) {
    // Nothing has been tapped yet, so no field has the focus and the text is refused with a
    // message the page can show.
    EXPECT_EQ(post("/type", {{"text", "x"}}).value()["message"], "no text field is being edited");
    post("/tap", point(webtest::TestScreen::kField));
    ASSERT_TRUE(screen.screen->field->isEditing());
    post("/type", {{"text", "Ann"}});
    post("/key", {{"key", "backspace"}});
    EXPECT_EQ(screen.screen->field->text(), "An");
    // The arrow keys move the caret: typing goes in where it stands.
    post("/key", {{"key", "left"}});
    // Starting from "An" with the caret before the n, "l" gives "Aln" with the caret after the l;
    // the right arrow passes the n, and "e" then lands at the end as "Alne".
    post("/type", {{"text", "l"}});
    post("/key", {{"key", "right"}});
    post("/type", {{"text", "e"}});
    EXPECT_EQ(screen.screen->field->text(), "Alne");
    screen.screen->field->setText("An");
    // A click on the drawn keyboard types that key.
    const platform::Rect keyboard = platform::KeyboardDriver::shared().frame();
    // The layout is worked out from the frame the driver reports, so the click lands where the key
    // is drawn. The text was put back to "An" first, so one typed n must make "Ann".
    const auto keys = platform::KeyboardLayout::keysInFrame(keyboard);
    const auto n =
        std::find_if(keys.begin(), keys.end(), [](const auto& k) { return k.label == "n"; });
    ASSERT_NE(n, keys.end());
    post("/tap", point(n->frame));
    EXPECT_EQ(screen.screen->field->text(), "Ann");
    EXPECT_EQ(post("/key", {{"key", "return"}}).value()["ok"], true);
}

// The drawn delete key takes a character back and the drawn return key ends the line, each as its
// key on the phone: a click on either does what its drawing says.
TEST_F(WebFrontEndTest, TheDrawnDeleteAndReturnKeysDoWhatTheyShow) {
    // Counts how often the field asks its delegate about the return key, which tells a real return
    // from a click that was merely accepted.
    struct ReturnCounter : platform::TextFieldDelegate {
        int returns = 0;
        bool textFieldShouldReturn(const std::shared_ptr<platform::TextField>&) override {
            ++returns;
            return true;
        }
    };
    auto counter = std::make_shared<ReturnCounter>();
    screen.screen->field->setDelegate(counter);
    post("/tap", point(webtest::TestScreen::kField));
    ASSERT_TRUE(screen.screen->field->isEditing());
    post("/type", {{"text", "Ann"}});
    const auto keys =
        platform::KeyboardLayout::keysInFrame(platform::KeyboardDriver::shared().frame());
    // Finds a key by its kind, not its label. A kind that the layout lacks gives an empty
    // rectangle, which the assertions below stop on before a click is sent to its meaningless
    // centre.
    auto frameOf = [&](platform::KeyboardLayout::KeyKind kind) {
        const auto key = std::find_if(keys.begin(), keys.end(),
                                      [kind](const auto& k) { return k.kind == kind; });
        return key == keys.end() ? platform::Rect{} : key->frame;
    };
    const platform::Rect deleteKey = frameOf(platform::KeyboardLayout::KeyKind::Delete);
    const platform::Rect returnKey = frameOf(platform::KeyboardLayout::KeyKind::Return);
    ASSERT_FALSE(deleteKey.isEmpty());
    ASSERT_FALSE(returnKey.isEmpty());

    EXPECT_EQ(post("/tap", point(deleteKey)).value()["ok"], true);
    EXPECT_EQ(screen.screen->field->text(), "An");
    // The delete key must not reach the return handling; the count moves to 1 only with the next
    // click.
    EXPECT_EQ(counter->returns, 0);
    EXPECT_EQ(post("/tap", point(returnKey)).value()["ok"], true);
    EXPECT_EQ(counter->returns, 1);
    // The return key ends the line without adding a character or taking one away.
    EXPECT_EQ(screen.screen->field->text(), "An");
}

// A field whose input view is a wheel of its own (shown in a window of its own where the
// keyboard rises) takes clicks there on the wheel, not on keys drawn over it.
TEST_F(WebFrontEndTest, AFieldWithAnInputViewShowsItInsteadOfTheKeys) {
    // A plain button stands in for the wheel. It has the size of an input view, and its count of
    // turns shows which view took the click.
    auto wheel = std::make_shared<platform::Button>(platform::Button::Type::Custom,
                                                    platform::Rect{0, 0, 375, 216});
    int turns = 0;
    wheel->addTarget(
        nullptr, "turn", [&turns](const auto&) { ++turns; },
        platform::ControlEvents::TouchUpInside);
    screen.screen->field->setInputView(wheel);
    post("/tap", point(webtest::TestScreen::kField));
    ASSERT_TRUE(screen.screen->field->isEditing());
    const platform::Rect keyboard = platform::KeyboardDriver::shared().frame();
    // Lays a window over the keyboard's frame, at a high level so that it is in front of the
    // screen's own window, and puts the field's input view in it.
    auto sheet = std::make_shared<platform::Window>(keyboard);
    sheet->setWindowLevel(1000);
    sheet->addSubview(wheel);
    sheet->setHidden(false);
    // These keys are computed from the frame alone and need not be on the screen. The n gives a
    // spot where a click would type a letter if keys were still being hit there.
    const auto keys = platform::KeyboardLayout::keysInFrame(keyboard);
    const auto n =
        std::find_if(keys.begin(), keys.end(), [](const auto& k) { return k.label == "n"; });
    ASSERT_NE(n, keys.end());
    post("/tap", point(n->frame));
    EXPECT_EQ(turns, 1) << "the click went to a key";
    // Checked as well as the turn, since a click handled twice would turn the wheel and also type
    // "n".
    EXPECT_EQ(screen.screen->field->text(), "");
    sheet->setHidden(true);
}

TEST_F(WebFrontEndTest, ClickOnADrawnAlertButtonTapsItsAction) {
    std::string tapped;
    auto alert = platform::AlertController::alertControllerWithTitle(
        "Leave?", std::nullopt, platform::AlertControllerStyle::Alert);
    alert->addAction(platform::AlertAction::actionWithTitle(
        "Stay", platform::AlertActionStyle::Cancel, [&](const auto&) { tapped = "stay"; }));
    alert->addAction(platform::AlertAction::actionWithTitle(
        "Leave", platform::AlertActionStyle::Destructive, [&](const auto&) { tapped = "leave"; }));
    screen.navigation->presentViewController(alert, false);
    // Computes the button frames from the alert and its view's bounds, so the click can be aimed
    // at a button that has no view looked up here.
    const platform::AlertLayout layout(*alert, alert->view()->bounds());
    const auto& leave = layout.buttons().at(1);
    // Pins down the order of the buttons: if index 1 were "Stay", the test would stop here instead
    // of tapping the wrong action.
    ASSERT_EQ(leave.action->title(), "Leave");
    EXPECT_EQ(post("/tap", point(leave.frame)).value()["ok"], true);
    // The action may run after the tap has been answered, so the loop turns until a handler has
    // left its name.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !tapped.empty(); }));
    EXPECT_EQ(tapped, "leave");
}

TEST_F(WebFrontEndTest, DragScrollsAndBackLeavesAPushedScreen) {
    auto second = std::make_shared<platform::ViewController>();
    second->setTitle("Second");
    screen.navigation->pushViewController(second, false);
    EXPECT_EQ(post("/back", json::object()).value()["ok"], true);
    // Waits for the pop to finish before the next request, because a second "back" is refused only
    // once the first screen is on top again.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return screen.navigation->topViewController() == screen.screen; }));
    EXPECT_EQ(post("/back", json::object()).value()["message"], "this screen has no way back");
    // The inner pairs begin with numbers, so the JSON library builds arrays of [x, y]. A list of
    // pairs that begin with strings, as in the other inputs, becomes an object.
    const json drag = post("/drag", {{"points", {{100, 500}, {100, 400}, {100, 300}}}}).value();
    EXPECT_EQ(drag["ok"], true) << drag.dump();
}

TEST_F(WebFrontEndTest, RefusesForeignPagesAndMalformedInput) {
    // The request reaches the right port, but its Host header names another site, and that alone
    // must be enough for a refusal.
    EXPECT_EQ(get("/", {{"Host", "quovana.example:80"}}).status, 403);
    // Token and body are those of a good tap; the content type is the one thing wrong, so the
    // status is 415 and not 400 or 403.
    EXPECT_EQ(post("/tap", point(webtest::TestScreen::kButton), "text/plain").status, 415);
    // Bodies that must be refused as a whole: missing or mistyped fields, a number too large for a
    // double (1e999), empty lists, an unknown key name, and lists in which one bad entry follows a
    // good one.
    struct Case {
        const char* path;
        const char* body;
    } cases[] = {
        {"/tap", "{\"x\": 10}"},
        {"/tap", "{\"x\": \"10\", \"y\": 10}"},
        {"/tap", "{\"x\": 1e999, \"y\": 10}"},
        {"/tap", "not json"},
        {"/drag", "{\"points\": []}"},
        {"/drag", "{\"points\": [[1, 2], [3]]}"},
        {"/type", "{\"text\": 5}"},
        {"/key", "{\"key\": \"escape\"}"},
        {"/touch", "{\"phase\": \"move\", \"steps\": []}"},
        {"/touch", "{\"phase\": \"move\", \"steps\": [{\"x\": 1, \"y\": 2}, {\"x\": 3}]}"},
        {"/touch", "{\"phase\": \"move\", \"steps\": {\"x\": 1, \"y\": 2}}"},
    };
    for (const auto& c : cases) {
        // A valid token goes along, so a 400 can be put down to the body and not to a missing
        // permission.
        const std::string path = withToken(c.path);
        const Answer answer = request(
            [&](httplib::Client& client) { return client.Post(path, c.body, "application/json"); });
        EXPECT_EQ(answer.status, 400) << c.path << " " << c.body;
    }
    // Probe: a well-formed tap without the page's token, as another site's page could send one.
    // Inputs once needed none.
    for (const std::string path : {"/tap", "/tap?token=0123456789abcdef0123456789abcdef"}) {
        // Tried without a token and with one of the right length, 32 characters, that no page was
        // given. Both must be refused even though the tap is well formed.
        const Answer answer = request([&](httplib::Client& client) {
            return client.Post(path, point(webtest::TestScreen::kButton).dump(),
                               "application/json");
        });
        EXPECT_EQ(answer.status, 403) << path;
    }
    // Several of the refused requests named the button's own position, so a count of 0 shows that
    // they were turned away before reaching the screen.
    EXPECT_EQ(screen.screen->taps, 0);
}

TEST_F(WebFrontEndTest, ATakenPortIsReportedAndTheRunningFrontEndStillServes) {
    std::string error;
    // The fixture's front end holds this port, so a second start must return nothing and explain
    // why in the error text.
    EXPECT_FALSE(WebFrontEnd::start(web->port(), &error));
    EXPECT_EQ(error, "cannot listen on 127.0.0.1 port " + std::to_string(web->port()));
    EXPECT_EQ(get("/").status, 200);
}

TEST_F(WebFrontEndTest, OtherSitesCannotHoldTheScreenAndInputsStillAnswer) {
    // Twelve waiting reads, as image tags on another site would start them, then a click.
    const auto version = std::to_string(
        get("/state?after=0&token=" + pageToken()).value()["version"].get<uint64_t>());
    // Starts twelve reads at once, each on its own thread and connection, and returns their
    // futures without waiting. The token is captured by value because the parameter is gone once
    // this returns, while the threads still use it; the version is a local of the test and
    // outlives them.
    const auto held = [&](const std::string& token) {
        std::vector<std::future<int>> reads;
        for (int i = 0; i < 12; ++i) {
            reads.push_back(std::async(std::launch::async, [&, token] {
                httplib::Client client("127.0.0.1", web->port());
                client.set_read_timeout(60, 0);
                const auto result = client.Get(("/state?after=" + version + token).c_str());
                return result ? result->status : 0;
            }));
        }
        return reads;
    };
    const auto answerQuickly = [&] {
        return request([&](httplib::Client& client) {
            // Inputs wait for a free thread of the server: far below a long poll's 20 s.
            client.set_read_timeout(10, 0);
            return client.Post(withToken("/tap"), point(webtest::TestScreen::kButton).dump(),
                               "application/json");
        });
    };
    // First without a token, then with an unknown one. Such reads must be refused at once rather
    // than parked, or twelve of them could occupy the server's threads and keep the tap waiting.
    for (const std::string token : {"", "&token=0123456789abcdef0123456789abcdef"}) {
        auto reads = held(token);
        EXPECT_EQ(answerQuickly().status, 200);
        // Nothing turns the main loop while get() blocks here, so a refusal that is still on its
        // way must not depend on it.
        for (auto& read : reads)
            EXPECT_EQ(read.get(), 403);
    }
    // The page's own reads: each newer one ends the one before, so at most one waits.
    auto reads = held("&token=" + pageToken());
    EXPECT_EQ(answerQuickly().status, 200);
    // These reads were accepted and may need the main loop for their answer, so it runs until each
    // is ready. A read ended early by a newer one must also come back as 200, not as an error.
    for (auto& read : reads) {
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_EQ(read.get(), 200);
    }
    EXPECT_EQ(get("/screen.png").status, 403);
    EXPECT_EQ(get("/frames?after=0").status, 403);
}

// Probe: an open page reads the screen, then another site makes the browser load "/" twenty
// times (image tags need no permission). Every load once made a page of its own and only four
// were kept, so the fifth ended the open page; now loads that never read wait apart.
TEST_F(WebFrontEndTest, LoadsOfThePageFromElsewhereNeverEndTheOpenPage) {
    const std::string token = pageToken();
    // Reading the state once is what makes this an open page, as opposed to a load that has not
    // read anything.
    ASSERT_EQ(get("/state?after=0&token=" + token).status, 200);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(get("/").status, 200);
    EXPECT_EQ(get("/state?after=0&token=" + token).status, 200);
    EXPECT_EQ(get("/screen.png?token=" + token).status, 200);
    // Sent by hand with the open page's token; post() would load another page and use that one's
    // token instead.
    EXPECT_EQ(request([&](httplib::Client& client) {
                  return client.Post(("/tap?token=" + token).c_str(),
                                     point(webtest::TestScreen::kButton).dump(),
                                     "application/json");
              }).status,
              200);

    // Nor may another site frame the page, where it would read the screen as a page of its own.
    const Answer page = get("/");
    EXPECT_EQ(page.headers.find("X-Frame-Options")->second, "DENY");
    EXPECT_EQ(page.headers.find("Content-Security-Policy")->second, "frame-ancestors 'none'");

    // Pages that do read the screen still take the oldest open page's place past the bound.
    for (size_t i = 0; i < PageSessions::kMaxPages; ++i)
        ASSERT_EQ(get("/state?after=0&token=" + pageToken()).status, 200);
    // As many newer pages as the bound allows have now read the screen, so the first page has lost
    // its place and its token is refused.
    EXPECT_EQ(get("/state?after=0&token=" + token).status, 403);
}

TEST_F(WebFrontEndTest, FramesStreamWhatChangedOnTheScreen) {
    const std::string token = pageToken();
    // Guards the two lists below, which the stream's thread fills while the test's thread reads
    // them. An entry in one belongs to the entry at the same index in the other.
    std::mutex mutex;
    std::vector<json> headers;
    std::vector<std::string> bodies;
    auto stream = std::async(std::launch::async, [&] {
        httplib::Client client("127.0.0.1", web->port());
        client.set_read_timeout(60, 0);
        std::string pending;
        // Called with whatever piece of the stream has arrived, which may end in the middle of a
        // message or hold several. Pieces are collected until a message is complete: a 4-byte
        // length, a JSON header of that length, then the bytes of its patches. Returning true
        // keeps the stream open.
        client.Get(("/frames?after=0&token=" + token).c_str(), [&](const char* data, size_t size) {
            pending.append(data, size);
            for (;;) {
                if (pending.size() < 4) return true;
                // The length has its lowest byte first: 44, 1, 0, 0 means 44 + 256 = 300. The
                // bytes are made unsigned first, so values above 127 do not turn negative, and the
                // last is widened so that its shift by 24 cannot overflow an int.
                const uint32_t length = uint8_t(pending[0]) | uint8_t(pending[1]) << 8 |
                                        uint8_t(pending[2]) << 16 |
                                        uint32_t(uint8_t(pending[3])) << 24;
                if (pending.size() < 4 + length) return true;
                const json header = json::parse(pending.substr(4, length));
                size_t bytes = 0;
                // A patch is x, y, width, height and the size of its picture in bytes. The sum of
                // the sizes tells where this message ends; a header without patches has no bytes
                // after it.
                for (const auto& patch : header.value("patches", json::array()))
                    bytes += patch[4].get<size_t>();
                if (pending.size() < 4 + length + bytes) return true;
                // Messages without a version carry no frame. They are not recorded, but they are
                // still removed below so that the next message starts at the front.
                if (header.contains("version")) {
                    std::lock_guard lock(mutex);
                    headers.push_back(header);
                    bodies.push_back(pending.substr(4 + length, bytes));
                }
                pending.erase(0, 4 + length + bytes);
            }
        });
    });
    // The stream ends with the front end, which must go before the stream's future waits.
    const struct StopFirst {
        std::unique_ptr<WebFrontEnd>& web;
        // Locals are destroyed in reverse order, so this runs before the future's destructor,
        // which for std::async blocks until the thread is done. It also covers an early return
        // from a failed ASSERT, where the stream would otherwise go on.
        ~StopFirst() { web.reset(); }
    } stopFirst{web};
    const auto messages = [&] {
        std::lock_guard lock(mutex);
        return headers.size();
    };
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return messages() >= 1; }));
    {
        std::lock_guard lock(mutex);
        // The first frame is one patch over the whole screen, 750 by 1334 pixels for 375 by 667
        // points, and its picture is all that follows the header.
        EXPECT_EQ(headers[0]["patches"],
                  json::parse("[[0, 0, 750, 1334, " + std::to_string(bodies[0].size()) + "]]"));
        EXPECT_NE(headers[0]["dump"].get<std::string>().find("Not tapped"), std::string::npos);
    }
    const json tapped = post("/tap", point(webtest::TestScreen::kButton)).value();
    // The stream may deliver the change in more than one frame, so this waits for a version at
    // least as new as the one the tap was answered with. The last entry exists, because a first
    // frame was awaited above.
    const auto shown = [&] {
        std::lock_guard lock(mutex);
        return headers.back()["version"] >= tapped["state"]["version"];
    };
    ASSERT_TRUE(qvtest::runMainLoopUntil(shown));
    // Held to the end of the test. Being declared after stopFirst, it is released before the front
    // end is stopped, so the stream's thread can still take the mutex and finish.
    std::lock_guard lock(mutex);
    // A frame carries the dump only when it changed: a later frame may have pixels alone.
    const auto lastDump = std::find_if(headers.rbegin(), headers.rend(),
                                       [](const json& header) { return header.contains("dump"); });
    ASSERT_NE(lastDump, headers.rend());
    EXPECT_NE((*lastDump)["dump"].get<std::string>().find("text=\"Tapped\""), std::string::npos);
    // The panel turned green; the list below it was left alone.
    int lowest = 0;
    bool green = false;
    // Starts after the first frame, whose patch covers the whole screen and would put the lowest
    // edge at 1334.
    for (size_t frame = 1; frame < headers.size(); ++frame) {
        size_t offset = 0;
        for (const auto& patch : headers[frame]["patches"]) {
            // The pictures of a frame lie one after another in its body, in the order of the
            // patches, so the offset moves on by each one's size.
            const auto picture = platform::Image::decode(bodies[frame].substr(offset, patch[4]));
            ASSERT_TRUE(picture);
            offset += patch[4].get<size_t>();
            lowest = std::max(lowest, patch[1].get<int>() + patch[3].get<int>());
            // The panel's centre measured from the patch's own corner. A patch that does not cover
            // it leaves the result alone, so what counts is the last patch drawn over the centre.
            const int x = int(webtest::TestScreen::kPanel.midX() * 2) - patch[0].get<int>();
            const int y = int(webtest::TestScreen::kPanel.midY() * 2) - patch[1].get<int>();
            if (x >= 0 && y >= 0 && x < picture->pixelWidth() && y < picture->pixelHeight())
                green = picture->pixelAt(x, y) == std::array<uint8_t, 4>{0, 255, 0, 255};
        }
    }
    EXPECT_TRUE(green);
    // The lowest edge of the later patches must not pass the top of the list, which shows that the
    // unchanged part was not sent again.
    EXPECT_LE(lowest, int(webtest::TestScreen::kList.minY() * 2));
}

TEST_F(WebFrontEndTest, ThePointerDragsAListThatGlidesOnAfterTheRelease) {
    const auto& list = screen.screen->list;
    const json start = point(webtest::TestScreen::kList);
    const double x = start["x"];
    const double y = start["y"];
    // The page stamps each step with its own time ("t", ms), so the release speed is the
    // pointer's, however late a busy client takes the steps.
    const auto glide = [&](double stepMs) {
        // Drags the list up by 60 points in five moves, lets go and returns how far it went on by
        // itself. The moves are the same for both calls and only the time stamps differ: 12 points
        // in 16 ms is 0.75 points a millisecond, in 64 ms a quarter of that.
        EXPECT_EQ(post("/touch", {{"phase", "down"}, {"x", x}, {"y", y}, {"t", 0}}).value()["ok"],
                  true);
        // The list follows each move as it comes, before the finger lifts.
        for (int step = 1; step <= 5; ++step) {
            const json move = {
                {"phase", "move"}, {"x", x}, {"y", y - 12 * step}, {"t", stepMs * step}};
            EXPECT_EQ(post("/touch", move).value()["ok"], true);
            // Allows the list to lag up to 20 points behind the finger. At the first step that is
            // 12 - 20 = -8, so there the wait is just for the drag to begin; at the fifth it asks
            // for 40.
            EXPECT_TRUE(qvtest::runMainLoopUntil(
                [&] { return list->isDragging() && list->contentOffset().y >= 12 * step - 20; }));
        }
        EXPECT_GE(list->contentOffset().y, 40);
        const double released = list->contentOffset().y;
        // Lifts where the last move ended, 60 points up, so the release adds no distance of its
        // own.
        EXPECT_EQ(post("/touch", {{"phase", "up"}, {"x", x}, {"y", y - 60}, {"t", stepMs * 5.5}})
                      .value()["ok"],
                  true);
        EXPECT_TRUE(list->isDecelerating());
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return !list->isDecelerating(); }));
        const double glided = list->contentOffset().y - released;
        // Back to the top, so the second glide starts from the same place and has the same room to
        // run.
        list->setContentOffset({0, 0});
        return glided;
    };
    const double quick = glide(16);
    const double slow = glide(64);
    EXPECT_GT(slow, 0);
    // The quick drag is stamped four times as fast; asking for just over twice the distance leaves
    // room for how the glide slows down.
    EXPECT_GT(quick, slow * 2);

    // A press held still before it lifts leaves the list where the finger left it.
    post("/touch", {{"phase", "down"}, {"x", x}, {"y", y}});
    post("/touch", {{"phase", "move"}, {"x", x}, {"y", y - 20}});
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return list->isDragging(); }));
    const double held = list->contentOffset().y;
    // The "still" mark says that the finger rested before lifting. No glide may start, and the
    // offset must be exactly what it was before the release.
    post("/touch", {{"phase", "up"}, {"x", x}, {"y", y - 20}, {"still", true}});
    EXPECT_FALSE(list->isDecelerating());
    EXPECT_EQ(list->contentOffset().y, held);
    // Three presses moved the list in this test, and none of them may also have counted as a tap.
    EXPECT_EQ(screen.screen->taps, 0);
}

// A busy page sends the pointer's steps together; the list shows each in a frame of its own, as the
// finger made them, not one jump to the last.
TEST_F(WebFrontEndTest, StepsThatComeTogetherAreShownAFrameEach) {
    const auto& list = screen.screen->list;
    const json start = point(webtest::TestScreen::kList);
    const double x = start["x"];
    const double y = start["y"];
    const json down = post("/touch", {{"phase", "down"}, {"x", x}, {"y", y}, {"t", 0}}).value();
    // The screen's version at the press, from which the frames shown for the steps are counted.
    const uint64_t pressed = down["version"];
    constexpr int kSteps = 5;
    json steps = json::array();
    for (int step = 1; step <= kSteps; ++step)
        steps.push_back({{"x", x}, {"y", y - 12 * step}, {"t", 8 * step}});
    EXPECT_EQ(post("/touch", {{"phase", "move"}, {"steps", steps}}).value()["ok"], true);
    // The finger travels 12 * 5 = 60 points; the list may stop up to 10 short of that, so 50
    // counts as arrived.
    const double last = 12 * kSteps - 10;
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return list->contentOffset().y >= last; }))
        << "the list stopped at " << list->contentOffset().y << ", awaited " << last;
    const uint64_t shown = get(withToken("/state") + "&after=0").value()["version"];
    // Five steps must have made at least five new versions. A list that jumped straight to the
    // last step would have made fewer.
    EXPECT_GE(shown, pressed + kSteps);
    post("/touch", {{"phase", "up"}, {"x", x}, {"y", y - 12 * kSteps}, {"still", true}});
    EXPECT_EQ(screen.screen->taps, 0);
}

TEST_F(WebFrontEndTest, APressAndReleaseIsATapAndTheWheelScrollsTheListUnderThePointer) {
    const json button = point(webtest::TestScreen::kButton);
    post("/touch", {{"phase", "down"}, {"x", button["x"]}, {"y", button["y"]}});
    // The press alone does nothing yet; the tap is counted when the pointer is released over the
    // button.
    EXPECT_EQ(screen.screen->taps, 0);
    post("/touch", {{"phase", "up"}, {"x", button["x"]}, {"y", button["y"]}});
    EXPECT_EQ(screen.screen->taps, 1);
    // Held a while before the release, it is still a tap.
    post("/touch", {{"phase", "down"}, {"x", button["x"]}, {"y", button["y"]}});
    post("/touch", {{"phase", "up"}, {"x", button["x"]}, {"y", button["y"]}, {"still", true}});
    EXPECT_EQ(screen.screen->taps, 2);

    json turn = point(webtest::TestScreen::kList);
    // A pair of numbers becomes the array [0, 120], across and down. Over the list it moves the
    // offset by the same 120 points; over the panel, which has nothing to scroll, the same turn is
    // answered with a message.
    turn["delta"] = {0, 120};
    EXPECT_EQ(post("/wheel", turn).value()["ok"], true);
    EXPECT_EQ(screen.screen->list->contentOffset().y, 120);
    turn = point(webtest::TestScreen::kPanel);
    turn["delta"] = {0, 120};
    EXPECT_EQ(post("/wheel", turn).value()["message"], "nothing there scrolls that way");
    EXPECT_EQ(post("/touch", {{"phase", "sideways"}, {"x", 1}, {"y", 1}}).status, 400);
    // No delta is given, so there is no way to tell how far to scroll: this is malformed input,
    // unlike the turn over the panel.
    EXPECT_EQ(post("/wheel", {{"x", 1}, {"y", 1}}).status, 400);
}

// Port 0 is a valid result and has to stay distinct from a refusal, since it asks for a free port.
// The bad values lie just past 65535 or below 0, or have text or a space beside the digits, or no
// digits at all.
TEST(WebFrontEndPort, ReadsDecimalPortsOnly) {
    EXPECT_EQ(WebFrontEnd::parsePort("8375"), 8375);
    EXPECT_EQ(WebFrontEnd::parsePort("0"), 0);
    EXPECT_EQ(WebFrontEnd::parsePort("65535"), 65535);
    for (const char* bad : {"", "65536", "-1", "80x", " 80", "http"})
        EXPECT_FALSE(WebFrontEnd::parsePort(bad)) << bad;
}
