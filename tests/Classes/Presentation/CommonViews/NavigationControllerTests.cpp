/*
 * Drives a navigation controller inside a window and checks how its bar follows the top screen.
 * Pushing a page that prefers an alpha and a tint changes title style, bar alpha and tint, and
 * popping it brings the defaults back. The fake bar is checked for its place in the view stack and
 * for how it is laid out around a content view in different positions. Bar changes are read after
 * the main queue has been drained, while position changes need a layout pass first. The last test
 * builds the fake bar alone, without a controller.
 */
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVFakeNavigationBarView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationBarPreferences.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseViewController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/VisualEffectView.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/InkContrast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using presentationtest::drainMainQueue;
using presentationtest::NavigationWindow;

namespace {

// Overrides nothing but its name, so the bar shows its defaults while this screen is on top.
class PlainScreen : public QVBaseViewController {
public:
    std::string screenName() override { return "Plain"; }
};

class ContentPage : public QVFeedContentBaseViewController {
public:
    std::string screenName() override { return "Content"; }
    // An odd value that differs from the default of 1, so the tests can tell that the bar took it
    // from this page.
    std::optional<double> preferredNavigationBarAlpha() const override { return 0.25; }
    std::optional<platform::Color> preferredNavigationBarTintColor() const override {
        return platform::Color::whiteColor();
    }
};

class NavigationControllerTest : public testing::Test {
protected:
    std::shared_ptr<PlainScreen> root = std::make_shared<PlainScreen>();
    std::shared_ptr<QVNavigationController> navigation = std::make_shared<QVNavigationController>();
    // Declared last because it is built from the two members above, which must already exist.
    NavigationWindow window{root, navigation};
};

} // namespace

TEST_F(NavigationControllerTest, AContentPageGetsItsTitleStyleAndBarAndPoppingBackRestoresThem) {
    // Copied before anything is pushed, so the font can be compared after the pop.
    const platform::TextAttributes defaults = navigation->defaultTitleTextAttributes();
    EXPECT_EQ(navigation->navigationBarAlpha(), 1);
    EXPECT_EQ(navigation->navigationBar()->tintColor(), ApplicationColors::qv_darkSkyBlueColor());

    navigation->pushViewController(std::make_shared<ContentPage>(), false);
    // The new style is read after the queue has run, even though the push is not animated.
    drainMainQueue();
    const auto& attributes = navigation->navigationBar()->titleTextAttributes();
    // The colour is optional; the assertion stops the test before the next line dereferences an
    // empty one.
    ASSERT_TRUE(attributes.foregroundColor);
    // The grey carries the page's alpha of 0.25, so the title fades together with the bar.
    EXPECT_EQ(*attributes.foregroundColor, platform::Color::fromRGB(182, 182, 182, 0.25));
    ASSERT_TRUE(attributes.font);
    EXPECT_EQ(attributes.font->pointSize, 14);
    EXPECT_EQ(navigation->navigationBarAlpha(), 0.25);
    EXPECT_EQ(navigation->navigationBar()->backgroundView()->alpha(), 0.25);
    EXPECT_EQ(navigation->navigationBar()->tintColor(), platform::Color::whiteColor());

    // Going back to a screen without preferences must reset font, alpha and tint, not keep those
    // of the page just left.
    navigation->popViewControllerAnimated(false);
    drainMainQueue();
    EXPECT_EQ(navigation->navigationBar()->titleTextAttributes().font, defaults.font);
    EXPECT_EQ(navigation->navigationBarAlpha(), 1);
    EXPECT_EQ(navigation->navigationBar()->tintColor(), ApplicationColors::qv_darkSkyBlueColor());
    auto back = root->navigationItem()->backBarButtonItem();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->title(), "");
}

TEST_F(NavigationControllerTest, ATabBarIsJudgedByItsSelectedTab) {
    auto tabs = std::make_shared<platform::TabBarController>();
    // The tab controller states no preference of its own here; the 0.25 expected below comes from
    // the page in its one tab.
    tabs->setViewControllers({std::make_shared<ContentPage>()});
    navigation->pushViewController(tabs, false);
    drainMainQueue();
    EXPECT_EQ(navigation->navigationBarAlpha(), 0.25);
}

TEST_F(NavigationControllerTest, TheFakeBarLiesBehindTheBarAndHoldsItsContentView) {
    auto fake = navigation->fakeNavigationBarView();
    EXPECT_EQ(fake->alpha(), 0);
    EXPECT_EQ(fake->backgroundView()->alpha(), 0);
    const auto& subviews = navigation->view()->subviews();
    auto fakeAt = std::find(subviews.begin(), subviews.end(), fake);
    auto barAt = std::find(subviews.begin(), subviews.end(), navigation->navigationBar());
    ASSERT_NE(fakeAt, subviews.end());
    // Directly before the bar in the subview list means directly behind it on screen, with no view
    // between the two.
    EXPECT_EQ(fakeAt + 1, barAt);

    auto content = std::make_shared<platform::View>(platform::Rect{0, 0, 200, 30});
    navigation->setFakeNavigationBarContentView(content);
    EXPECT_EQ(content->superview(), navigation->view());
    // The fake bar grows to make room for the content: 20 + 44 + 30 = 94 points.
    EXPECT_EQ(fake->frame(), (platform::Rect{0, 0, 375, 20 + 44 + 30}));
    // Centred across the width, (375 - 200) / 2 = 87.5, and placed right under the 64 points of
    // the real bar.
    EXPECT_EQ(content->frame(), (platform::Rect{87.5, 64, 200, 30}));

    // The position is a plain field, so the test has to ask for a new layout itself before reading
    // frames.
    navigation->fakeNavigationBarContentViewPosition = QVFakeNavigationBarContentViewPositionBelow;
    navigation->view()->setNeedsLayout();
    navigation->view()->layoutIfNeeded();
    // Below, the content keeps y = 64 but the fake bar no longer stretches behind it: 64 points
    // instead of 94.
    EXPECT_EQ(fake->frame().size.height, 64);
    EXPECT_EQ(content->frame().origin.y, 64);

    navigation->fakeNavigationBarContentViewPosition =
        QVFakeNavigationBarContentViewPositionCentered;
    navigation->view()->setNeedsLayout();
    navigation->view()->layoutIfNeeded();
    // The middle of the 44 point bar, which runs from 20 to 64, so the centre is at 42.
    EXPECT_EQ(content->center().y, 64 - 22);

    navigation->setNavigationBarHidden(true, false);
    navigation->view()->layoutIfNeeded();
    // Hiding the real bar moves the fake one up by the bar's 44 points.
    EXPECT_EQ(fake->frame().origin.y, -44);

    navigation->setFakeNavigationBarContentView(nullptr);
    EXPECT_EQ(content->superview(), nullptr);
    EXPECT_EQ(navigation->fakeNavigationBarContentView(), nullptr);
}

TEST_F(NavigationControllerTest, TheStackTurnsOnlyAsItsTopScreenAllows) {
    EXPECT_EQ(navigation->supportedInterfaceOrientations(),
              platform::InterfaceOrientationMask::Portrait);
}

TEST(FakeNavigationBarView, StacksColourBlurAndABottomLine) {
    auto fake = QVFakeNavigationBarView::create();
    // Asserted first because the next lines index into the list. Order matters here: the colour
    // lies at the back and the blur over it.
    ASSERT_EQ(fake->subviews().size(), 3u);
    EXPECT_EQ(fake->subviews()[0], fake->backgroundView());
    EXPECT_EQ(fake->subviews()[1], fake->blurView());
    EXPECT_EQ(fake->blurView()->blurEffectStyle(), platform::BlurEffectStyle::ExtraLight);
    fake->setFrame({0, 0, 320, 64});
    fake->layoutIfNeeded();
    // The line takes the last point inside the view: 64 - 1 = 63.
    EXPECT_EQ(fake->bottomLineView()->frame(), (platform::Rect{0, 63, 320, 1}));
    const auto rule = fake->bottomLineView()->backgroundColor();
    ASSERT_TRUE(rule);
    EXPECT_GE(qvtest::contrastRatio(*rule, platform::Color::blackColor()), 3)
        << "a light grey rule, not a black one";
    EXPECT_EQ(fake->blurView()->frame(), (platform::Rect{0, 0, 320, 64}));
    // With no height the line sits at 0 - 1 = -1, just above the view, and not at 0.
    fake->setFrame({0, 0, 320, 0});
    fake->layoutIfNeeded();
    EXPECT_EQ(fake->bottomLineView()->frame().origin.y, -1);
}
