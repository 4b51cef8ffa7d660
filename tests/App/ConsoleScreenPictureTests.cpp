/*
 * Drives the console's screen command and reads back what it wrote. A red window is drawn to a
 * PNG, which is decoded again to check its size and a pixel; then three commands that can't
 * succeed must each print their reason.
 */
#include "App/Console/ConsoleFrontEnd.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ConsoleScreenPicture, SavesTheDrawnScreenAsPNG) {
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto root = std::make_shared<platform::View>();
    root->setBackgroundColor(platform::Color::fromFractions(1, 0, 0, 1));
    window->setRootView(root);
    window->makeKeyAndVisible();
    std::ostringstream output;
    ConsoleFrontEnd console(output);
    const auto path = qvtest::TestEnvironment::home() / "screen.png";

    console.execute("screen --png \"" + path.string() + "\"");
    // An answer that starts with a question mark is a refusal, so its absence means the command
    // was accepted.
    EXPECT_EQ(output.str().find("? "), std::string::npos) << output.str();
    const auto bytes = platform::FileManager::readAll(path);
    ASSERT_TRUE(bytes);
    const auto image = platform::Image::decode(*bytes);
    ASSERT_TRUE(image);
    // The picture has two pixels to a point: 375 by 667 points give 750 by 1334 pixels.
    EXPECT_EQ(image->pixelWidth(), 750);
    EXPECT_EQ(image->pixelHeight(), 1334);
    EXPECT_EQ(image->pixelAt(375, 700), (std::array<uint8_t, 4>{255, 0, 0, 255}));

    struct Case {
        std::string line;
        const char* answer;
    } cases[] = {
        {"screen --png", "usage: screen [--png <file>]"},
        {"screen --jpeg x.jpg", "usage: screen [--png <file>]"},
        {"screen --png " + (qvtest::TestEnvironment::home() / "missing" / "x.png").string(),
         "cannot write"},
    };
    for (const auto& c : cases) {
        // Emptied before each command: the first two cases expect the same usage text, so the
        // second would otherwise pass on the first one's answer.
        output.str("");
        console.execute(c.line);
        EXPECT_NE(output.str().find(c.answer), std::string::npos) << c.line << ": " << output.str();
    }
    window->setHidden(true);
}
