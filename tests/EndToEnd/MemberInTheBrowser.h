#pragma once

#include "tests/Browser/HeadlessBrowser.h"
#include "tests/EndToEnd/BrowserMember.h"
#include "tests/EndToEnd/LoopbackWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace endtoend {

// A member at the browser front end of a loopback world: the sample server, the client and
// Chromium, started by the test; skipped where Chromium is not installed.
class MemberInTheBrowser : public testing::Test {
protected:
    void SetUp() override;

    // Starts the world on a data folder of its own below the test home, then the browser; a part
    // that does not start fails the test (check with ASSERT_NO_FATAL_FAILURE).
    void start(const std::string& folderName);
    // Walks the road off the main thread while the main loop serves the client: what went wrong,
    // or nothing; empty when the road did not end within its bound.
    std::optional<std::string> walk(const std::function<std::string()>& road);
    // The picture of the page, whatever the road's end, kept in pictureFolder() for a person to
    // look at; fails the test without one (check with ASSERT_NO_FATAL_FAILURE).
    void keepThePicture(const std::string& fileName);
    static std::filesystem::path pictureFolder();

    std::unique_ptr<LoopbackWorld> world;
    std::unique_ptr<browsertest::HeadlessBrowser> browser;
    std::unique_ptr<BrowserMember> member;

private:
    std::filesystem::path executable_;
};

} // namespace endtoend
