/*
 * Runs the front end's page in a real Chromium and checks typing, clicking, scrolling and PNG
 * decoding against the test screen or against pictures computed here. Each test hands one function
 * to walk, which runs it on a second thread, because the main thread must keep turning the loop
 * that serves the page. Such a function loads the page, waits for a state, acts and waits again,
 * and returns its first failure as text for walk to check. The PNG tests build files with
 * encodePNG and call the page's decodePNG directly.
 */
#include "App/Web/WebFrontEnd.h"
#include "Platform/Foundation/Base64.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/KeyboardDriver.h"
#include "tests/App/WebTestScreen.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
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
    // The canvas holds two pixels per point: the panel's centre (187.5, 470) is read at pixel
    // (375, 940). Before the first frame the result is an empty string, which equals no colour, so
    // a wait goes on.
    return "(() => { const canvas = document.getElementById('screen');"
           " if (!canvas.dataset.version) return '';"
           " const p = canvas.getContext('2d').getImageData(" +
           std::to_string(int(point.x * 2)) + ", " + std::to_string(int(point.y * 2)) +
           ", 1, 1).data; return p[0] + ',' + p[1] + ',' + p[2]; })()";
}

// The text goes as it is into a single-quoted script string, so an apostrophe in it would end the
// string early; dumpShows takes such text.
std::string dumpHas(const std::string& text) {
    return "document.getElementById('dump').textContent.includes('" + text + "')";
}

// The same, for any text: given to the page as a JSON string.
std::string dumpShows(const std::string& text) {
    return "document.getElementById('dump').textContent.includes(" + nlohmann::json(text).dump() +
           ")";
}

// An empty `failure` means success, which is what returning {} gives; walk turns other text into a
// test failure.
struct Outcome {
    std::string failure;
};

// What the member does in the browser, step by step; the first step that fails says why.
Outcome clickTheButton(HeadlessBrowser& browser, const std::string& address) {
    const platform::Point panel = TestScreen::kPanel.center();
    if (!browser.navigate(address)) return {"the page did not load"};
    // Text and picture must both show the untapped state before the click, so that the later waits
    // prove a change.
    if (!browser.waitFor(dumpHas("text=\\\"Not tapped\\\"") + " && " + pixelExpression(panel) +
                             " === '0,0,255'",
                         30))
        return {"the page never showed the test screen"};
    const auto box = browser.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
        " return [r.left, r.top, r.width]; })()");
    // At 375 CSS pixels for a 375-point screen, one point is one CSS pixel, so a screen point
    // needs only the picture's corner added to become a click position.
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

// The order matters. typeEveryWay runs these on one field without clearing it and compares the
// whole text after each, so a case added here changes what the later ones must find, and a
// character typed twice cannot go unseen.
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
         // Two stages of composition and the commit must leave only the committed text: neither
         // the n nor a second copy of the first character may stay in the field.
         return b.compose("n") && b.compose("\u4f60") && b.insertText("\u4f60\u597d");
     },
     "\u4f60\u597d"},
    {"a picker's text after a click beside the screen and one on the field",
     [](auto& b, auto field) {
         // The field's centre is 187.5 points from the picture's right edge, so 500 pixels further
         // right lies outside it. The second click returns to the field before the text comes.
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
        // evaluate awaits the page's `queue` promise, so input chained there is finished before
        // the field is checked; a rejected promise comes back empty and fails the case.
        const auto settled = browser.evaluate("queue.then(() => true)");
        if (!settled || *settled != true) return {typingCase.way + ": the client did not take it"};
        // The closing quote is part of the wanted text, so extra characters before it fail too.
        // After the first case this reads text="Ab" editing.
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

// Until the page's picture is the client's latest, pixel for pixel, as the browser's own decoder
// reads the PNG of it: what differs when the bound passes first, else nothing.
constexpr const char* kPictureDifference = R"js((async () => {
  const end = Date.now() + 30000;
  let difference = "the client's picture was never read";
  while (Date.now() < end) {
    const answer = await fetch("/screen.png?token=" + token);
    if (answer.ok) {
      const picture = await createImageBitmap(await answer.blob());
      const canvas = new OffscreenCanvas(picture.width, picture.height);
      const drawing = canvas.getContext("2d");
      drawing.drawImage(picture, 0, 0);
      const wanted = drawing.getImageData(0, 0, picture.width, picture.height).data;
      const shown = context.getImageData(0, 0, screen.width, screen.height).data;
      difference = wanted.length === shown.length ? "" : "the page shows " + screen.width + "x" +
          screen.height + " pixels, the client " + picture.width + "x" + picture.height;
      for (let i = 0; difference === "" && i < wanted.length; i++) {
        if (wanted[i] !== shown[i])
          difference = "row " + Math.floor(i / 4 / picture.width) + " differs at version " + version;
      }
      if (difference === "") return "";
    }
    await new Promise(resolve => setTimeout(resolve, 20));
  }
  return difference;
})())js";

// The script gives up after 30 seconds, well inside the 60 that a call may take, so its own
// description gets back. A failed evaluation must yield a text too, because an empty string means
// equal pictures.
std::string pictureDifference(HeadlessBrowser& browser) {
    const auto difference = browser.evaluate(kPictureDifference);
    return difference && difference->is_string() ? difference->get<std::string>()
                                                 : "the page did not compare";
}

// The page's picture after its first frame (the whole screen), a tap (new pixels) and the list
// scrolled (a moved band and the pixels it uncovers), each compared with the client's.
Outcome showEveryFrameAsDrawn(HeadlessBrowser& browser, const std::string& address) {
    if (!browser.navigate(address)) return {"the page did not load"};
    if (!browser.waitFor(dumpHas("text=\\\"Not tapped\\\"") +
                             " && document.getElementById('screen').dataset.version",
                         30))
        return {"the page never showed the test screen"};
    if (auto difference = pictureDifference(browser); !difference.empty())
        return {"first frame: " + difference};
    const auto box = browser.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
        " return [r.left, r.top]; })()");
    if (!box || !box->is_array() || box->size() != 2) return {"the picture is not placed"};
    const double left = (*box)[0];
    const double top = (*box)[1];
    if (!browser.click(left + TestScreen::kButton.midX(), top + TestScreen::kButton.midY()) ||
        !browser.waitFor(dumpHas("text=\\\"Tapped\\\""), 30))
        return {"the tap never showed"};
    if (auto difference = pictureDifference(browser); !difference.empty())
        return {"after the tap: " + difference};
    // Scrolling by 37 points leaves 63 of the list's 100 points to be moved and uncovers 37 new
    // ones.
    if (!browser.wheel(left + TestScreen::kList.midX(), top + TestScreen::kList.midY(), 37))
        return {"the wheel was not delivered"};
    if (!browser.waitFor("document.getElementById('dump').textContent.includes('offset=(0,37)')",
                         30))
        return {"the list never scrolled"};
    if (auto difference = pictureDifference(browser); !difference.empty())
        return {"after the scroll: " + difference};
    return {};
}

// A PNG of an opaque picture as other encoders may write one: each row filtered by `filter` (-1:
// every filter in turn), deflated at `level` with `strategy`, split into `pieces` data chunks.
struct PNGCase {
    std::string name;
    int width;
    int height;
    int filter;
    int level;
    int strategy;
    int pieces;
};

// The encoder and the expected pixels both come from this function, so it must depend on its
// arguments alone. In a picture 7 wide, x=4, y=1, c=2 gives ((1+1)%5)*50 + 2*20 + 7 = 147; sums
// above 255 wrap.
uint8_t channel(const PNGCase& png, int x, int y, int c) {
    // Stretches of repeated colours give a deflater distances to find; the noise rows, literals.
    if (y % 3 == 2) return uint8_t((x * 31 + y * 17 + c * 101) & 255);
    return uint8_t(((x / 3 + y) % 5) * 50 + c * 20 + png.width);
}

// Picks the neighbour closest to left + up - upLeft. On a tie left wins over up, and up over upper
// left, and a decoder must keep the same order. Left 10, up 16 and upper left 14 estimate 12: left
// and upper left are both 2 away, so the result is 10.
uint8_t paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int fromLeft = std::abs(estimate - left);
    const int fromUp = std::abs(estimate - up);
    const int fromUpLeft = std::abs(estimate - upLeft);
    if (fromLeft <= fromUp && fromLeft <= fromUpLeft) return uint8_t(left);
    return uint8_t(fromUp <= fromUpLeft ? up : upLeft);
}

// The length counts the data alone while the checksum covers type and data. Both are written
// highest byte first: a length of 13 becomes 0, 0, 0, 13.
void appendChunk(std::string& file, const char* type, const std::string& data) {
    std::string chunk(type, 4);
    chunk += data;
    for (const uint32_t word : {uint32_t(data.size())})
        for (int shift = 24; shift >= 0; shift -= 8)
            file.push_back(char((word >> shift) & 255));
    file += chunk;
    const uint32_t crc =
        uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(char((crc >> shift) & 255));
}

std::string encodePNG(const PNGCase& png) {
    const size_t rowBytes = size_t(png.width) * 3;
    std::vector<uint8_t> rows;
    // Holds the unfiltered row before; for the first row the format takes zeros.
    std::vector<uint8_t> above(rowBytes, 0);
    for (int y = 0; y < png.height; ++y) {
        std::vector<uint8_t> row(rowBytes);
        for (size_t i = 0; i < rowBytes; ++i)
            row[i] = channel(png, int(i / 3), y, int(i % 3));
        // With -1 the filter is y % 5, so a picture needs at least five rows to use all of them.
        const int filter = png.filter >= 0 ? png.filter : y % 5;
        rows.push_back(uint8_t(filter));
        for (size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= 3 ? row[i - 3] : 0;
            const int upLeft = i >= 3 ? above[i - 3] : 0;
            const int estimate = filter == 1   ? left
                                 : filter == 2 ? above[i]
                                 : filter == 3 ? (left + above[i]) / 2
                                 : filter == 4 ? paeth(left, above[i], upLeft)
                                               : 0;
            // Estimates come from original bytes, not filtered ones, and the difference wraps: 10
            // less an estimate of 20 is stored as 246, and the decoder's addition wraps back to
            // 10.
            rows.push_back(uint8_t(row[i] - estimate));
        }
        above = row;
    }
    z_stream stream{};
    // Window bits of 15, without a minus sign, give the zlib header and checksum that PNG data
    // needs. The buffer has the worst-case size for these settings, so one deflate call with
    // Z_FINISH takes everything, and total_out is the true length.
    deflateInit2(&stream, png.level, Z_DEFLATED, 15, 8, png.strategy);
    std::string deflated(deflateBound(&stream, uLong(rows.size())), '\0');
    stream.next_in = rows.data();
    stream.avail_in = uInt(rows.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = uInt(deflated.size());
    deflate(&stream, Z_FINISH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);

    std::string file("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    for (const uint32_t word : {uint32_t(png.width), uint32_t(png.height)})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(char((word >> shift) & 255));
    header.append("\x08\x02\x00\x00\x00", 5);
    appendChunk(file, "IHDR", header);
    // Adding one keeps the number of chunks within `pieces`: 100 bytes in 3 pieces give 34, 34 and
    // 32. The chunks are cuts in one compressed stream and may fall anywhere in it.
    const size_t piece = deflated.size() / size_t(png.pieces) + 1;
    for (size_t at = 0; at < deflated.size(); at += piece)
        appendChunk(file, "IDAT", deflated.substr(at, piece));
    appendChunk(file, "IEND", "");
    return file;
}

// What the page's decoder makes of a PNG: its pixels, red, green, blue and alpha, or null.
std::optional<nlohmann::json> decodedInPage(HeadlessBrowser& browser, const std::string& png) {
    // Base64 has no quote or backslash, so the file fits into the script as it is. A refusal
    // arrives as JSON null and an exception as an empty optional; refuseWhatItCannotRead relies on
    // the difference.
    return browser.evaluate(
        "(() => { const image = decodePNG(Uint8Array.from(atob('" + platform::Base64::encode(png) +
        "'), c => c.charCodeAt(0))); return image ? [image.width, image.height, "
        "Array.from(image.data)] : null; })()");
}

// Level 0 stores the bytes, Z_FIXED keeps to the fixed codes and Z_RLE allows only matches at
// distance one, which steers the deflater to different blocks. The picture one pixel wide has no
// left neighbour in any row.
const std::vector<PNGCase> kPNGCases = {
    {"unfiltered, stored", 7, 5, 0, 0, Z_DEFAULT_STRATEGY, 1},
    {"less the pixel before, fixed codes", 9, 6, 1, 6, Z_FIXED, 1},
    {"less the row above, runs", 16, 4, 2, 6, Z_RLE, 1},
    {"less the average, fitted codes", 13, 7, 3, 9, Z_DEFAULT_STRATEGY, 1},
    {"less the nearest neighbour, fitted codes", 11, 8, 4, 9, Z_DEFAULT_STRATEGY, 1},
    {"every filter in turn, in three data chunks", 1, 10, -1, 9, Z_DEFAULT_STRATEGY, 3},
    {"every filter in turn, wide", 300, 12, -1, 9, Z_DEFAULT_STRATEGY, 2},
};

Outcome decodeEveryKindOfPNG(HeadlessBrowser& browser, const std::string& address) {
    if (!browser.navigate(address) ||
        !browser.waitFor("document.getElementById('screen').dataset.version", 30))
        return {"the page did not load"};
    for (const auto& png : kPNGCases) {
        std::vector<int> expected;
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x)
                for (int c = 0; c < 4; ++c)
                    expected.push_back(c == 3 ? 255 : channel(png, x, y, c));
        const auto decoded = decodedInPage(browser, encodePNG(png));
        if (!decoded || *decoded != nlohmann::json{png.width, png.height, expected})
            return {png.name + ": decoded as " + (decoded ? decoded->dump().substr(0, 200) : "")};
    }
    return {};
}

// PNGs the page leaves to the browser's decoder, and damaged ones, each changed from a good one.
struct RefusedPNG {
    std::string name;
    std::function<void(std::string&)> change;
};

// The offsets follow from encodePNG's layout. The header's data starts at 16, which puts the bit
// depth at 24, the colour type at 25 and the interlace method at 28. The IDAT data starts at 41
// with two zlib bytes, so 43 opens the first block; setting bits 1 and 2 gives the reserved block
// type 3. Cutting 30 bytes removes the 12 of IEND and the end of the data chunk.
const std::vector<RefusedPNG> kRefusedPNGs = {
    {"with alpha", [](std::string& file) { file[25] = 6; }},
    {"sixteen bits a channel", [](std::string& file) { file[24] = 16; }},
    {"interlaced", [](std::string& file) { file[28] = 1; }},
    {"not a PNG", [](std::string& file) { file[1] = 'Q'; }},
    {"cut short", [](std::string& file) { file.resize(file.size() - 30); }},
    {"a block of no known type", [](std::string& file) { file[43] = char(file[43] | 6); }},
};

Outcome refuseWhatItCannotRead(HeadlessBrowser& browser, const std::string& address) {
    if (!browser.navigate(address) ||
        !browser.waitFor("document.getElementById('screen').dataset.version", 30))
        return {"the page did not load"};
    const PNGCase good{"good", 16, 4, 2, 6, Z_FIXED, 1};
    // The unchanged file must decode first, or a decoder that refuses everything would pass the
    // cases below.
    const auto decoded = decodedInPage(browser, encodePNG(good));
    if (!decoded || decoded->is_null()) return {"the good PNG was not decoded"};
    for (const auto& refused : kRefusedPNGs) {
        std::string file = encodePNG(good);
        refused.change(file);
        const auto result = decodedInPage(browser, file);
        if (!result || !result->is_null())
            return {refused.name + ": " + (result ? "decoded" : "the page threw")};
    }
    return {};
}

} // namespace

// The test screen served by the browser front end to Chromium; skipped where Chromium is not
// installed.
class WebFrontEndInBrowser : public testing::Test {
protected:
    // The keyboard driver is reset before the window shows, and the page is served before the
    // browser starts. Without Chromium the skip returns early and the members stay empty.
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
        // The thread uses the fixture and `road` by reference. Both outlive it, since a future
        // from std::async waits for its thread when destroyed, even if the assertion below returns
        // at the bound.
        auto outcome =
            std::async(std::launch::async, [&] { return road(*browser, web->address()); });
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            240));
        EXPECT_EQ(outcome.get().failure, "");
    }

    // Members are destroyed in reverse order: the browser goes first, then the front end, and the
    // window last, so the front end never outlives the screen.
    std::optional<webtest::TestWindow> screen;
    std::unique_ptr<WebFrontEnd> web;
    std::unique_ptr<HeadlessBrowser> browser;
};

TEST_F(WebFrontEndInBrowser, TextTypedEveryWayReachesTheFieldOnce) {
    walk(typeEveryWay);
}

TEST_F(WebFrontEndInBrowser, ClickOnTheScreenTapsAndThePageFollows) {
    // A timeout in walk is a fatal failure and ends the test here; a failure text is not, so the
    // taps are still checked then.
    ASSERT_NO_FATAL_FAILURE(walk(clickTheButton));
    EXPECT_EQ(screen->screen->taps, 1);
}

TEST_F(WebFrontEndInBrowser, ThePageShowsEveryFrameAsTheClientDrewIt) {
    // Thin stripes, each unlike the others, so the list scrolled is sent as a moved band.
    for (int stripe = 0; stripe < 200; ++stripe) {
        // The list can be filled here because SetUp has already shown the window, and viewDidLoad
        // made the list.
        auto view = std::make_shared<platform::View>(
            platform::Rect{double(stripe % 7) * 20, double(stripe) * 2, 200, 1});
        view->setBackgroundColor(
            platform::Color::fromClampedFractions(stripe / 200.0, (stripe % 10) / 10.0, 0.2));
        screen->screen->list->addSubview(view);
    }
    walk(showEveryFrameAsDrawn);
}

TEST_F(WebFrontEndInBrowser, ThePageDecodesOpaquePNGsOfEveryFilterAndBlockKind) {
    walk(decodeEveryKindOfPNG);
}

TEST_F(WebFrontEndInBrowser, ThePageLeavesOtherPNGsToTheBrowserAndRefusesDamagedOnes) {
    walk(refuseWhatItCannotRead);
}
