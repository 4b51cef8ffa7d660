/*
 * Checks the app's custom buttons directly: how colour and control state set the look, how a
 * loading button holds back taps, and how icon and title are laid out. State changes are applied
 * in sequence to one object, so later expectations depend on the earlier calls. The loading test
 * needs a real window, synthesised touches and a manual clock, because it checks whether a touch
 * gets through and not just a property. Layout numbers are worked out from the insets around the
 * icon and the title.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVBubbleButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVRadioButton.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

TEST(QVButton, LooksTheSameWhateverColourAndStateItIsIn) {
    auto button = QVButton::create({0, 0, 120, 44});
    EXPECT_EQ(button->layer()->borderWidth(), 1);
    EXPECT_EQ(button->layer()->cornerRadius(), 2);
    button->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    // The border follows the background: a white button gets a 1 point outline, and a coloured one
    // needs none.
    EXPECT_EQ(button->layer()->borderWidth(), 0);
    button->setBackgroundColor(platform::Color::whiteColor());
    EXPECT_EQ(button->layer()->borderWidth(), 1);

    // The pressed look is computed from the button's own colour, with each component lowered by
    // 0.1, and selection shares it.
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
    // Disabled wins over highlighted: the grey stays although the button is also selected and now
    // highlighted.
    button->setHighlighted(true);
    EXPECT_EQ(button->backgroundColor(), grey);
    button->setEnabled(true);
    // Enabling brings back the plain default colour, although selected and highlighted were set to
    // true and not cleared.
    EXPECT_EQ(button->backgroundColor(), platform::Color::whiteColor());
    // The colours shown for the states do not overwrite the stored default. If they did, the
    // button would grow darker with repeated presses.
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
    // The loader takes the title colour set above, so it stays readable on whatever background the
    // title was chosen for.
    EXPECT_EQ(button->loaderView()->fillColor, platform::Color::blueColor());
    EXPECT_EQ(button->titleLabel()->alpha(), 0);
    EXPECT_FALSE(button->loaderView()->isHidden());
    // Taps are held back without disabling the button, which would also turn it grey.
    EXPECT_TRUE(button->isEnabled());
    finger.tapView(button);
    // Gives a delayed tap time to arrive, so a count of 0 does not just mean that the test looked
    // too early.
    clock.advance(1);
    EXPECT_EQ(taps, 0);

    button->stopLoading();
    EXPECT_EQ(button->titleLabel()->alpha(), 1);
    EXPECT_TRUE(button->loaderView()->isHidden());
    // The same touch must now land, which also shows that the earlier one failed because of the
    // loading state and not because of its position.
    ASSERT_TRUE(finger.tapView(button));
    clock.advance(1);
    EXPECT_EQ(taps, 1);
    // Takes the window off the screen so that it does not stay in front for later tests.
    window->setHidden(true);
}

TEST(QVBubbleButton, FitsAroundItsIconAndTitleWithTheirInsets) {
    auto bubblePointer = std::make_shared<QVBubbleButton>();
    QVBubbleButton& bubble = *bubblePointer;
    bubble.setImage(platform::Image::imageNamed("iconArrowNotice"), platform::ControlState::Normal);
    bubble.setTitle("3 new posts", platform::ControlState::Normal);
    bubble.titleLabel()->setFont(platform::Font::systemFontOfSize(16));
    EXPECT_EQ(bubble.backgroundColor(), ApplicationColors::qv_darkSkyBlueColor());
    EXPECT_EQ(bubble.layer()->cornerRadius(), 4);

    const platform::Size image = bubble.imageView()->sizeThatFits({0, 0});
    const platform::Size title = bubble.titleLabel()->sizeThatFits({0, 0});
    // Guards the sums below: an icon or title that measured zero would let them pass without
    // testing anything.
    ASSERT_GT(image.width, 0);
    ASSERT_GT(title.width, image.width);
    const platform::Size fitting = bubble.sizeThatFits({0, 0});
    // Three insets of 12: before the icon, between icon and title, and after the title.
    EXPECT_DOUBLE_EQ(fitting.width, 12 + image.width + 12 + title.width + 12);
    // The icon has 12 points above and below it, 24 together, while the title has 12 in total. The
    // taller of the two decides the height.
    EXPECT_DOUBLE_EQ(fitting.height, std::max(24 + image.height, 12 + title.height));

    bubble.setFrame({0, 0, 240, 48});
    bubble.layoutIfNeeded();
    const platform::Rect icon = bubble.imageView()->frame();
    EXPECT_EQ(icon.origin.x, 12);
    // In a bubble 48 points high, the insets of 12 above and below leave the icon 24.
    EXPECT_LE(icon.size.width, 24);
    EXPECT_DOUBLE_EQ(icon.midY(), 24);
    const platform::Rect text = bubble.titleLabel()->frame();
    EXPECT_EQ(text.origin.x, icon.maxX() + 12);
    EXPECT_LE(text.maxX(), 240 - 12);
    EXPECT_DOUBLE_EQ(text.midY(), 24);
    EXPECT_EQ(bubble.titleLabel()->lineBreakMode(), platform::LineBreakMode::TruncateTail);
}

TEST(QVRadioButton, ItsTitleTurnsOpaqueWhilePressedOrSelected) {
    auto radioPointer = std::make_shared<QVRadioButton>(platform::Rect{0, 0, 300, 44});
    QVRadioButton& radio = *radioPointer;
    struct Case {
        bool selected;
        bool highlighted;
        double titleAlpha;
        const char* image;
    };
    // The four combinations show that the image follows selection alone, while the title is opaque
    // as soon as either flag is set.
    for (const Case& c :
         {Case{false, false, 0.5, "iconCheckboxEmpty"}, Case{false, true, 1.0, "iconCheckboxEmpty"},
          Case{true, false, 1.0, "iconCheckboxFilled"},
          Case{true, true, 1.0, "iconCheckboxFilled"}}) {
        SCOPED_TRACE(testing::Message() << c.selected << c.highlighted);
        radio.setSelected(c.selected);
        radio.setHighlighted(c.highlighted);
        EXPECT_EQ(radio.titleLabel()->alpha(), c.titleAlpha);
        EXPECT_EQ(radio.currentImage(), platform::Image::imageNamed(c.image));
    }
    radio.layoutIfNeeded();
    // A 20 point icon centred in a height of 44 starts at (44 - 20) / 2 = 12.
    EXPECT_EQ(radio.imageView()->frame(), (platform::Rect{16, 12, 20, 20}));
    // The title starts at 16 + 20 + 16 = 52 and keeps 16 points free on the right: 300 - 52 - 16 =
    // 232.
    EXPECT_EQ(radio.titleLabel()->frame(), (platform::Rect{52, 0, 232, 44}));
}
