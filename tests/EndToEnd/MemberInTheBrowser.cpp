/*
 * Sets up a browser test and runs its steps beside the main loop. SetUp() finds the browser's
 * executable; the test then calls start(), which fills the world, the browser and the member that
 * the later calls rely on.
 */
#include "tests/EndToEnd/MemberInTheBrowser.h"

#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <chrono>
#include <fstream>
#include <future>

namespace endtoend {

namespace {

// The bound on a whole road, many steps of BrowserMember's own bound.
constexpr double kRoadSeconds = 900;

} // namespace

void MemberInTheBrowser::SetUp() {
    const auto executable = browsertest::HeadlessBrowser::find();
    if (!executable) GTEST_SKIP() << "chromium is not installed (scripts/setup --browser)";
    executable_ = *executable;
}

void MemberInTheBrowser::start(const std::string& folderName) {
    std::string error;
    world = LoopbackWorld::start(qvtest::TestEnvironment::home() / folderName, &error);
    ASSERT_TRUE(world) << error;
    browser = browsertest::HeadlessBrowser::launch(executable_, &error);
    ASSERT_TRUE(browser) << error;
    member = std::make_unique<BrowserMember>(*browser, world->address());
}

std::optional<std::string> MemberInTheBrowser::walk(const std::function<std::string()>& road) {
    // The explicit policy gives the road its own thread; a deferred one would never report ready
    // to the poll below.
    auto outcome = std::async(std::launch::async, road);
    // The zero wait only polls, leaving the main thread free to serve the client.
    if (!qvtest::runMainLoopUntil(
            [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            kRoadSeconds))
        return std::nullopt;
    // An exception thrown by the road is rethrown here, on the main thread.
    return outcome.get();
}

void MemberInTheBrowser::keepThePicture(const std::string& fileName) {
    const auto picture = browser->screenshot();
    ASSERT_TRUE(picture);
    std::filesystem::create_directories(pictureFolder());
    std::ofstream(pictureFolder() / fileName, std::ios::binary) << *picture;
}

std::filesystem::path MemberInTheBrowser::pictureFolder() {
    return std::filesystem::path(QUOVANA_BUILD_DIR) / "end-to-end";
}

} // namespace endtoend
