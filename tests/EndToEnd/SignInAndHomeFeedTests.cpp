#include "Platform/Foundation/JSON.h"
#include "Platform/UI/Image.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/EndToEnd/MemberInTheBrowser.h"
#include "tests/EndToEnd/ScreenTargets.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using endtoend::BrowserMember;
using endtoend::LoopbackWorld;
using endtoend::MemberInTheBrowser;

namespace {

// The road of the milestone: landing, the e-mail page, the password page, then the tab bar with
// the home feed, whose question about notifications the member closes. The first step that fails
// says why.
std::string signInAndReadTheFeed(BrowserMember& member, const LoopbackWorld::Member& credentials,
                                 const std::vector<std::string>& newsTitles,
                                 std::string* seenTitle) {
    return BrowserMember::takeInTurn({
        [&] { return member.signIn(credentials.email, credentials.password); },
        [&] { return member.waitToSeeAnyOf(newsTitles, seenTitle); },
        [&] { return member.closeThePushPrompt(); },
    });
}

using RGBA = std::array<uint8_t, 4>;

// A part of the page's picture that shows an image, with the image's ink.
struct Crop {
    const char* imageName;
    // The stored expectation, in tests/EndToEnd/expected/, and the crop beside the picture.
    const char* fileName;
    RGBA ink;
    // Of the view that shows the image, in points.
    platform::Rect (*area)(const platform::Rect& frame);
};

const Crop kCrops[] = {
    // The icon of the selected tab, above its title.
    {"iconTabHomeActive",
     "tab-bar-home-icon.png",
     {74, 144, 226, 255},
     [](const platform::Rect& tab) {
         // On whole points, so that the crop keeps its size whatever the tabs' width.
         return platform::Rect{std::floor(tab.midX() - 16), std::floor(tab.minY() + 6), 32, 28};
     }},
    {"iconNewsPlay",
     "news-play-button.png",
     {255, 255, 255, 255},
     [](const platform::Rect& button) { return button; }},
};

int inkDistance(const RGBA& pixel, const RGBA& ink) {
    int distance = 0;
    for (size_t i = 0; i < 3; ++i)
        distance = std::max(distance, std::abs(int(pixel[i]) - int(ink[i])));
    return distance;
}

// Where a crop and its expectation disagree, judged only where the expectation is plainly the
// image's ink or plainly not: edges, blended by anti-aliasing and the browser's scaling, and the
// picture behind a translucent image are left alone. Empty when they agree.
std::string differences(const platform::Image& actual, const platform::Image& expected,
                        const RGBA& ink) {
    if (actual.pixelWidth() != expected.pixelWidth() ||
        actual.pixelHeight() != expected.pixelHeight())
        return "the crop's size differs from the expectation's";
    int judged = 0;
    int inked = 0;
    int wrong = 0;
    for (int y = 0; y < expected.pixelHeight(); ++y) {
        for (int x = 0; x < expected.pixelWidth(); ++x) {
            const int want = inkDistance(*expected.pixelAt(x, y), ink);
            const int got = inkDistance(*actual.pixelAt(x, y), ink);
            if (want <= 40) {
                ++judged;
                ++inked;
                wrong += got > 70;
            } else if (want >= 110) {
                ++judged;
                wrong += got < 50;
            }
        }
    }
    if (inked < 20) return "the expectation shows too little of the image";
    if (wrong * 25 > judged)
        return std::to_string(wrong) + " of " + std::to_string(judged) + " pixels differ";
    return {};
}

// Crops the image's part out of the page's picture, keeps it beside the picture and compares it
// with the stored expectation.
std::string checkCrop(const platform::Image& page, platform::Point screenOrigin, double pixelRatio,
                      const platform::Rect& frame, const Crop& crop,
                      const std::filesystem::path& folder) {
    const platform::Rect area = crop.area(frame);
    const auto cut = page.croppedToRect({(screenOrigin.x + area.minX()) * pixelRatio,
                                         (screenOrigin.y + area.minY()) * pixelRatio,
                                         area.width() * pixelRatio, area.height() * pixelRatio});
    if (!cut) return "the image lies outside the picture";
    std::ofstream(folder / crop.fileName, std::ios::binary) << cut->pngData().value_or("");
    const auto expected = platform::Image::decode(qvtest::TestEnvironment::sourceFile(
        std::filesystem::path("tests/EndToEnd/expected") / crop.fileName));
    if (!expected) return "no stored expectation; the crop is " + (folder / crop.fileName).string();
    return differences(*cut, *expected, crop.ink);
}

} // namespace

TEST_F(MemberInTheBrowser, SignsInWithEmailAndPasswordAndReadsTheHomeFeed) {
    ASSERT_NO_FATAL_FAILURE(start("end-to-end"));
    const auto credentials = world->sampleMember();
    ASSERT_FALSE(credentials.email.empty()) << "the sign-in sheet lists nobody";
    const auto newsTitles = world->firstPageNewsTitles(credentials);
    ASSERT_FALSE(newsTitles.empty()) << "the sample server's first feed page has no news";

    std::string seenTitle;
    const auto problem = walk([&] {
        return BrowserMember::takeInTurn({
            [&] { return signInAndReadTheFeed(*member, credentials, newsTitles, &seenTitle); },
            [&] { return member->scrollUntilImageShows("iconNewsPlay"); },
            [&] { return member->waitForThePicture(); },
        });
    });
    ASSERT_TRUE(problem) << "the road did not end";
    ASSERT_NO_FATAL_FAILURE(keepThePicture("home-feed.png"));
    EXPECT_EQ(*problem, "");
    EXPECT_THAT(newsTitles, testing::Contains(seenTitle));
    if (!problem->empty()) return;
    const auto folder = pictureFolder();

    // The tab bar's icon and the video's play button are drawn, as the stored crops show them.
    // The page's picture can lag the client's last frame, so the crops are taken again until
    // the page shows the list where it came to rest.
    std::map<std::string, std::string> differing;
    const auto cropsMatch = [&] {
        differing.clear();
        const auto shot = browser->screenshot();
        const auto page = shot ? platform::Image::decode(*shot) : std::nullopt;
        const auto origin = browser->evaluate(
            "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
            " return [r.left, r.top, window.devicePixelRatio]; })()");
        if (!page || !origin || !origin->is_array() || origin->size() != 3) {
            differing["page"] = "no picture of the page";
            return false;
        }
        for (const Crop& crop : kCrops) {
            const auto frame = endtoend::ScreenTargets::frameOfViewShowingImage(crop.imageName);
            const auto mismatch =
                frame ? checkCrop(*page, {(*origin)[0].get<double>(), (*origin)[1].get<double>()},
                                  (*origin)[2].get<double>(), *frame, crop, folder)
                      : "not on the screen";
            if (!mismatch.empty()) differing[crop.imageName] = mismatch;
        }
        return differing.empty();
    };
    EXPECT_TRUE(qvtest::runMainLoopUntil(cropsMatch, 30));
    for (const auto& [name, difference] : differing)
        ADD_FAILURE() << name << ": " << difference;
}
