/*
 * Checks the text that describes the visible windows and their views, and the number format used
 * in it. The first test builds two windows, one with a view that arranges its children in
 * layoutSubviews, and compares the dump line by line. The dump takes no window as argument and
 * finds the visible ones itself, so a window left showing by another test would appear in it too.
 */
#include "Platform/UI/ActivityIndicatorView.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/Switch.h"
#include "Platform/UI/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

using namespace platform;

namespace {

// A placeholder screen: an icon, a message and a retry button, centred by its own layout.
class PlaceholderView : public View {
public:
    PlaceholderView() {
        setBackgroundColor(Color::fromWhite(250 / 255.0));
        icon_->setAccessibilityIdentifier("icon");
        message_->setText("No content");
        message_->setNumberOfLines(0);
        message_->setTextAlignment(TextAlignment::Center);
        message_->setFont(Font::systemFontOfSize(24, FontWeight::Light));
        retry_->setTitle("RETRY", ControlState::Normal);
        retry_->setImage(Image::imageNamed("iconRetry"), ControlState::Normal);
        retry_->setAccessibilityIdentifier("retry");
        // Hidden with a child inside it, so the expected text can show that a hidden view is left
        // out together with its subviews.
        secret_->setHidden(true);
        secret_->addSubview(std::make_shared<Label>());
        addSubview(icon_);
        addSubview(message_);
        addSubview(retry_);
        addSubview(secret_);
    }

    void layoutSubviews() override {
        const double width = bounds().size.width;
        // Size comes before centre here, because the position that centres a view depends on its
        // size. The 96-point icon centred at x 187.5 starts at 187.5 - 48 = 139.5.
        icon_->sizeToFit();
        icon_->setCenter({width / 2, 100});
        // The frame offers 375 - 64 = 311 points of width and a height of 0; sizeToFit then
        // replaces the size with that of the text and keeps the origin.
        message_->setFrame({32, 130, width - 64, 0});
        message_->sizeToFit();
        retry_->sizeToFit();
        retry_->setCenter({width / 2, 200});
    }

private:
    std::shared_ptr<ImageView> icon_ =
        std::make_shared<ImageView>(Image::imageNamed("iconBookmarksEmpty"));
    std::shared_ptr<Label> message_ = std::make_shared<Label>();
    std::shared_ptr<Button> retry_ = std::make_shared<Button>(Button::Type::System);
    std::shared_ptr<View> secret_ = std::make_shared<View>();
};

} // namespace

TEST(ScreenDump, ShowsTheVisibleWindowsAfterLayout) {
    auto window = std::make_shared<Window>(Rect{0, 0, 375, 667});
    window->setRootView(std::make_shared<PlaceholderView>());
    window->makeKeyAndVisible();

    auto banner = std::make_shared<Window>(Rect{0, 0, 375, 64});
    banner->setWindowLevel(Window::kLevelStatusBar + 1);
    auto toggle = std::make_shared<Switch>(Rect{8, 8, 0, 0});
    toggle->setOn(true);
    auto spinner = std::make_shared<ActivityIndicatorView>();
    spinner->startAnimating();
    spinner->setAlpha(0.5);
    spinner->setTag(7);
    banner->addSubview(toggle);
    banner->addSubview(spinner);
    // Showing the banner this way does not make it key, so only the first window's line ends in
    // "key".
    banner->setHidden(false);

    // The test never calls for a layout itself, yet the frames set in layoutSubviews must be in
    // the text. Tag and alpha appear just for the spinner, where they were changed.
    EXPECT_EQ(ScreenDump::dump(),
              "Window (0,0,375,667) level=0 key\n"
              "  PlaceholderView (0,0,375,667) bg=#FAFAFA\n"
              "    ImageView (139.5,52,96,96) id=icon image=iconBookmarksEmpty 96x96\n"
              "    Label (32,130,132.15,27.94) text=\"No content\" lines=0\n"
              "    Button (151.65,188,71.69,24) id=retry title=\"RETRY\" image=iconRetry\n"
              "Window (0,0,375,64) level=1001\n"
              "  Switch (8,8,51,31) on\n"
              "  ActivityIndicatorView (0,0,20,20) tag=7 alpha=0.5 animating\n");
    // With both windows hidden the dump is empty, and neither stays behind for later tests.
    window->setHidden(true);
    banner->setHidden(true);
    EXPECT_EQ(ScreenDump::dump(), "");
}

// Numbers as the dump writes them: whole ones bare, others with up to two decimals, rounded, and
// nothing cut, however large.
TEST(ScreenDump, WritesNumbersShortAndWhole) {
    // As a double, 2.675 is slightly below its written value, so plain two-decimal formatting
    // would give 2.67. Small negatives that round to zero lose their sign, and 0.999 rounds up to
    // a bare 1. 1e20 and 2 to the power 256 do not fit a 64-bit integer, so the digits cannot come
    // from a cast to one.
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {12, "12"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {-3.333, "-3.33"},
        {2.675, "2.68"},
        {100.25, "100.25"},
        {1234567.891, "1234567.89"},
        {-0.001, "0"},
        {-0.0, "0"},
        {0.999, "1"},
        {-7, "-7"},
        {1e20, "100000000000000000000"},
        {std::ldexp(1, 256),
         "115792089237316195423570985008687907853269984665640564039457584007913129639936"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(DumpText::number(value), text) << value;
    EXPECT_EQ(DumpText::rect({1.5, -2, 3.256, 40}), "(1.5,-2,3.26,40)");
    // The null rectangle has a text of its own instead of four numbers.
    EXPECT_EQ(DumpText::rect(Rect::null()), "(null)");
}
