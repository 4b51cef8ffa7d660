/*
 * Renders whole screens and checks single pixels of the result. The fixture puts a red
 * controller's view in a 375 by 667 point window, so whatever is not red was drawn over it: status
 * bar, keyboard, alert or navigation bar. Tests change the shared platform state or the view tree
 * and render again, as each picture shows the state at the time of the call. Positions passed to
 * `at` are in points, two pixels each, while buffer sizes and `pixelAt` count pixels.
 */
#include "Platform/Device/Application.h"
#include "Platform/Drawing/AlertLayout.h"
#include "Platform/Drawing/KeyboardLayout.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/AlertView.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/Drawing/PixelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using drawtest::at;
using drawtest::kRed;
using drawtest::kWhite;
using drawtest::RGBA;
using platform::Color;
using platform::Rect;
using platform::ScreenRenderer;
using platform::Window;

namespace {

// Both the ground where no window draws and the ink of the default status bar.
const RGBA kBlack{0, 0, 0, 255};

// Lets a test choose the status bar style by writing `style`; the next rendering picks it up
// without a further call.
class StyledController : public platform::ViewController {
public:
    platform::StatusBarStyle style = platform::StatusBarStyle::Default;
    platform::StatusBarStyle preferredStatusBarStyle() const override { return style; }
};

// Shows the red window before each test and afterwards undoes what outlives it. The keyboard
// driver, the application and the main run loop are shared, so a keyboard left up or a hidden
// status bar would otherwise appear in the next test's picture.
struct ScreenTest : testing::Test {
    std::shared_ptr<StyledController> controller = std::make_shared<StyledController>();
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 375, 667});

    void SetUp() override {
        window->setRootViewController(controller);
        controller->view()->setBackgroundColor(Color::fromFractions(1, 0, 0, 1));
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window->setHidden(true);
        platform::KeyboardDriver::shared().reset();
        platform::Application::shared()->setStatusBarHidden(false);
        // Comes last, so that work still pending, including what the lines above may have queued,
        // runs while the window and controller exist.
        platform::RunLoop::main().runPending();
    }

    // Pixels of the status bar area that are not the screen's red.
    static int statusInk(const platform::PixelBuffer& pixels, const RGBA& ink) {
        // Counts exact matches with `ink` in the top 40 pixel rows, which are 20 points. Blended
        // edge pixels of the glyphs do not count.
        int count = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < pixels.width(); ++x)
                count += pixels.rgbaAt(x, y) == ink;
        return count;
    }
};

} // namespace

TEST_F(ScreenTest, DrawsTheWindowsAtTheScreensSizeAndScale) {
    const auto pixels = ScreenRenderer::renderScreen();
    ASSERT_EQ(pixels.width(), 750);
    ASSERT_EQ(pixels.height(), 1334);
    EXPECT_EQ(at(pixels, 187, 400), kRed);
    EXPECT_EQ(at(pixels, 374, 666), kRed);

    // With the only window hidden, nothing but the black ground is left.
    window->setHidden(true);
    EXPECT_EQ(at(ScreenRenderer::renderScreen(), 187, 400), kBlack);
}

// A picture drawn over an old one is the picture drawn afresh, whether or not a view's opaque
// background covers the whole screen (the black beneath is then left out).
TEST_F(ScreenTest, APictureDrawnOverAnOldOneIsTheSameAsAFreshOne) {
    const struct {
        const char* name;
        void (*shape)(platform::View& sheet);
    } cases[] = {
        {"covering", [](platform::View&) {}},
        {"inset",
         [](platform::View& sheet) {
             // A quarter of a point is half a pixel, so the first pixel column is only partly
             // covered and what lies beneath shows through.
             sheet.setFrame({0.25, 0, 375, 667});
         }},
        {"rounded", [](platform::View& sheet) { sheet.layer()->setCornerRadius(12); }},
        {"translucent", [](platform::View& sheet) { sheet.setAlpha(0.5); }},
        {"hidden", [](platform::View& sheet) { sheet.setHidden(true); }},
    };
    // Without its red the controller's view cannot hide what lies under the sheet, so each case
    // depends on the sheet alone.
    controller->view()->setBackgroundColor(std::nullopt);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto sheet = std::make_shared<platform::View>(Rect{0, 0, 375, 667});
        sheet->setBackgroundColor(Color::fromFractions(0, 0, 1, 1));
        test.shape(*sheet);
        controller->view()->addSubview(sheet);
        platform::PixelBuffer old(750, 1334);
        // Opaque green appears nowhere in these screens, so any old pixel that is not painted over
        // makes the comparison below fail.
        std::fill(old.data(), old.data() + size_t(750) * 1334, 0xff00ff00u);
        ScreenRenderer::renderScreen(old);
        EXPECT_EQ(old, ScreenRenderer::renderScreen());
        // Takes the sheet away again; left in place, it would lie beneath the next case's sheet
        // and show through it.
        sheet->removeFromSuperview();
    }
}

TEST_F(ScreenTest, StatusBarFollowsTheStyleAndCanBeHidden) {
    EXPECT_GT(statusInk(ScreenRenderer::renderScreen(), kBlack), 100);
    controller->style = platform::StatusBarStyle::LightContent;
    const auto light = ScreenRenderer::renderScreen();
    // The light style must replace the black ink, not add white to it.
    EXPECT_EQ(statusInk(light, kBlack), 0);
    EXPECT_GT(statusInk(light, kWhite), 100);
    platform::Application::shared()->setStatusBarHidden(true);
    const auto hidden = ScreenRenderer::renderScreen();
    EXPECT_EQ(statusInk(hidden, kWhite), 0);
    // With the bar hidden the view's red reaches the top: y 10 lies within the 20 points counted
    // above.
    EXPECT_EQ(at(hidden, 187, 10), kRed);
}

TEST_F(ScreenTest, KeyboardCoversTheBottomWhileItIsUp) {
    auto field = std::make_shared<platform::TextField>(Rect{20, 100, 300, 40});
    controller->view()->addSubview(field);
    // The same point is read before and after the keyboard comes up, so the change can only come
    // from the keyboard.
    EXPECT_EQ(at(ScreenRenderer::renderScreen(), 187, 600), kRed);
    ASSERT_TRUE(field->becomeFirstResponder());
    const auto pixels = ScreenRenderer::renderScreen();
    const Rect keyboard = platform::KeyboardDriver::shared().frame();
    // The top edge is at 667 - 216 = 451, so y 600 lies on the keyboard and y 440 just above it.
    EXPECT_EQ(keyboard.minY(), 667 - 216);
    EXPECT_NE(at(pixels, 187, 600), kRed);
    EXPECT_EQ(at(pixels, 187, 440), kRed);
    // The "q" key sits at the top left, where a tap on the picture finds it.
    const auto key = platform::KeyboardLayout::keyAtPoint(keyboard, {20, keyboard.minY() + 25});
    ASSERT_TRUE(key);
    EXPECT_EQ(key->label, "q");
    // Near the key's lower left corner, where its white face shows and not its label.
    EXPECT_EQ(at(pixels, key->frame.minX() + 2, key->frame.maxY() - 4), kWhite);
}

TEST_F(ScreenTest, AlertButtonsLieWhereTheLayoutSaysAndCanBeHit) {
    auto alert = platform::AlertController::alertControllerWithTitle(
        "Forgot password?", "Reset your password?", platform::AlertControllerStyle::Alert);
    std::string tapped;
    alert->addAction(platform::AlertAction::actionWithTitle(
        "Cancel", platform::AlertActionStyle::Cancel, [&](const auto&) { tapped = "cancel"; }));
    alert->addAction(platform::AlertAction::actionWithTitle(
        "Reset", platform::AlertActionStyle::Default, [&](const auto&) { tapped = "reset"; }));
    // Presented without animation, so the very next picture shows the alert in its final place.
    controller->presentViewController(alert, false);
    const auto pixels = ScreenRenderer::renderScreen();
    // Built from the same alert and bounds as the one on screen, so its frames can be used to find
    // pixels in the picture.
    const platform::AlertLayout layout(*alert, alert->view()->bounds());
    ASSERT_EQ(layout.buttons().size(), 2u);
    const auto& cancel = layout.buttons()[0];
    const auto& reset = layout.buttons()[1];
    EXPECT_EQ(cancel.action->title(), "Cancel");
    // One point of slack lets the two buttons touch or share a dividing line; Cancel must still be
    // on the left.
    EXPECT_LT(cancel.frame.maxX(), reset.frame.minX() + 1);
    EXPECT_EQ(layout.actionAtPoint(reset.frame.center()), reset.action);
    EXPECT_EQ(layout.actionAtPoint({5, 5}), nullptr);
    // The panel is light over the dimmed red screen.
    const RGBA panel = at(pixels, reset.frame.maxX() - 10, reset.frame.minY() + 4);
    // The screen beneath is pure red with no green, so a green above 230 can only come from a
    // nearly opaque light panel.
    EXPECT_GT(panel[1], 230);
    const RGBA dimmed = at(pixels, 5, 600);
    // Red must fall from 255 to between 101 and 199: a black veil of 40 percent, for example,
    // would leave 153.
    EXPECT_LT(dimmed[0], 200);
    EXPECT_GT(dimmed[0], 100);
}

TEST_F(ScreenTest, PNGDecodesToTheScreen) {
    const auto png = ScreenRenderer::renderScreenPNG();
    ASSERT_TRUE(png);
    const auto image = platform::Image::decode(*png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 750);
    EXPECT_EQ(image->pixelHeight(), 1334);
    // Given in pixels: 374, 800 is point 187, 400, the red spot the first test reads.
    EXPECT_EQ(image->pixelAt(374, 800), (std::array<uint8_t, 4>{255, 0, 0, 255}));
}

TEST_F(ScreenTest, NavigationBarIsLightUnlessGivenAnEmptyBackground) {
    auto navigation = std::make_shared<platform::NavigationController>();
    auto top = std::make_shared<platform::ViewController>();
    top->setTitle("Feed");
    top->view()->setBackgroundColor(Color::fromFractions(1, 0, 0, 1));
    navigation->setViewControllers({top}, false);
    // Takes the place of the fixture's red controller, so the red seen from here on is that of
    // `top`.
    window->setRootViewController(navigation);
    // The bar's backing reaches up under the status bar.
    for (double y : {10.0, 40.0})
        EXPECT_GT(at(ScreenRenderer::renderScreen(), 300, y)[1], 230) << y;
    // An image of no size still counts as a background that was set, so the bar drops its light
    // backing instead of falling back to it.
    navigation->navigationBar()->setBackgroundImageForBarMetrics(
        platform::Image::withPixelSize(0, 0), platform::BarMetrics::Default);
    navigation->navigationBar()->setShadowImage(platform::Image::withPixelSize(0, 0));
    const auto pixels = ScreenRenderer::renderScreen();
    EXPECT_EQ(at(pixels, 300, 40), kRed);
    // With the shadow image empty as well, no line remains at y 64 and the red runs on unbroken.
    EXPECT_EQ(at(pixels, 300, 64), kRed);
}
