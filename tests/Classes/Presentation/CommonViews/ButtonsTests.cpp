#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>

TEST(QVButton, LooksTheSameWhateverColourAndStateItIsIn) {
    auto button = QVButton::create({0, 0, 120, 44});
    EXPECT_EQ(button->layer()->borderWidth(), 1);
    EXPECT_EQ(button->layer()->cornerRadius(), 2);
    button->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    EXPECT_EQ(button->layer()->borderWidth(), 0);
    button->setBackgroundColor(platform::Color::whiteColor());
    EXPECT_EQ(button->layer()->borderWidth(), 1);

    const platform::Color darker =
        Components::colorByAdjustingComponentsBy(platform::Color::whiteColor(), -0.1);
    button->setHighlighted(true);
    EXPECT_EQ(button->backgroundColor(), darker);
    button->setHighlighted(false);
    button->setSelected(true);
    EXPECT_EQ(button->backgroundColor(), darker);
    button->setEnabled(false);
    const auto grey = button->backgroundColor();
    EXPECT_NE(grey, darker);
    button->setHighlighted(true);
    EXPECT_EQ(button->backgroundColor(), grey);
    button->setEnabled(true);
    EXPECT_EQ(button->backgroundColor(), platform::Color::whiteColor());
    EXPECT_EQ(button->defaultBackgroundColor(), platform::Color::whiteColor());

    button->setTitle("Go", platform::ControlState::Normal);
    EXPECT_EQ(button->sizeThatFits({0, 0}).height, 44);
}

TEST(QVButton, ItsLoaderTakesTheTitlesColourAndKeepsTapsAway) {
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto root = std::make_shared<platform::View>();
    window->setRootView(root);
    auto button = QVButton::create({20, 20, 160, 44});
    button->setTitle("Request", platform::ControlState::Normal);
    button->setTitleColor(platform::Color::blueColor(), platform::ControlState::Normal);
    root->addSubview(button);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    int taps = 0;
    button->addTarget(
        nullptr, "tap", [&](const auto&) { ++taps; }, platform::ControlEvents::TouchUpInside);

    qvtest::ManualClockScope clock;
    platform::TouchSynthesizer finger;
    button->startLoading();
    EXPECT_EQ(button->loaderView()->fillColor, platform::Color::blueColor());
    EXPECT_EQ(button->titleLabel()->alpha(), 0);
    EXPECT_FALSE(button->loaderView()->isHidden());
    EXPECT_TRUE(button->isEnabled());
    finger.tapView(button);
    clock.advance(1);
    EXPECT_EQ(taps, 0);

    button->stopLoading();
    EXPECT_EQ(button->titleLabel()->alpha(), 1);
    EXPECT_TRUE(button->loaderView()->isHidden());
    ASSERT_TRUE(finger.tapView(button));
    clock.advance(1);
    EXPECT_EQ(taps, 1);
    window->setHidden(true);
}
