/*
 * Checks the application's palette and the helpers that classify, adjust and take apart a colour.
 * The palette is compared as hex strings for readability, then in places as exact fractions,
 * because hex keeps only eight bits for each component. The helper tests are tables of colours
 * with expected results, and each row carries its own expectation so that a new case needs only a
 * new row.
 */
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"

#include <gtest/gtest.h>

using platform::Color;

TEST(ApplicationColors, GivesTheNamedColours) {
    struct Case {
        const char* name;
        Color color;
        const char* hex;
    };
    // Translucent colours get a fourth hex pair for alpha: 0.07 * 255 = 17.85 rounds to 18, which
    // is 12 in hex, and 0.09 * 255 = 22.95 rounds to 23, which is 17.
    const Case cases[] = {
        {"darkSkyBlue", ApplicationColors::qv_darkSkyBlueColor(), "#4A90E2"},
        {"darkSkyBlue_o", ApplicationColors::qv_darkSkyBlueColor_o(), "#4A90E212"},
        {"babyBlue", ApplicationColors::qv_babyBlueColor(), "#B1D5FF"},
        {"scarlet", ApplicationColors::qv_scarletColor(), "#D0021B"},
        {"nitishRed", ApplicationColors::qv_nitishRedColor(), "#FF334C"},
        {"squash", ApplicationColors::qv_squashColor(), "#F5A623"},
        {"warmGray", ApplicationColors::qv_warmGrayColor(), "#7C7C7C"},
        {"white", ApplicationColors::qv_whiteColor(), "#FAFAFA"},
        {"grayBackground", ApplicationColors::qv_grayBackgroundColor(), "#FAFAFA"},
        {"black9", ApplicationColors::qv_black9Color(), "#03030317"},
        {"closedSyndicate", ApplicationColors::qv_closedSyndicateColor(), "#8999AC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.color.hexString(), c.hex) << c.name;

    // Grey-model colours have three equal components, exactly the grey over 255.
    EXPECT_EQ(ApplicationColors::qv_whiteColor(), Color::fromWhite(250 / 255.0));
    EXPECT_EQ(ApplicationColors::qv_black9Color(), Color::fromWhite(3 / 255.0, 0.09));
    // The hex form would give back 18 / 255, about 0.0706, so only a direct comparison shows that
    // alpha is stored as 0.07.
    EXPECT_EQ(ApplicationColors::qv_darkSkyBlueColor_o().alpha, 0.07);
    // 0.6 is 153 / 255, the 99 in the hex string above.
    EXPECT_EQ(ApplicationColors::qv_closedSyndicateColor().green, 0.6);
    EXPECT_EQ(ApplicationColors::qv_squashColor(), ApplicationColors::qv_orangeColor());
}

TEST(Components, WhiteBlackAndClearCompareExactly) {
    struct Case {
        const char* name;
        Color color;
        bool white, black, clear;
    };
    // White and black look only at the colour components, so clear white is both white and clear,
    // and the clear colour is also black. There is no tolerance: 0.9999 would round to 255 in
    // eight bits, yet it does not count as white.
    const Case cases[] = {
        {"white", Color::whiteColor(), true, false, false},
        {"clear white", Color::whiteColor().withAlpha(0), true, false, true},
        {"palette white", ApplicationColors::qv_whiteColor(), false, false, false},
        {"almost white", Color::fromFractions(0.9999, 1, 1), false, false, false},
        {"black", Color::blackColor(), false, true, false},
        {"clear", Color::clearColor(), false, true, true},
        {"tint", ApplicationColors::qv_darkSkyBlueColor(), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Components::isWhite(c.color), c.white) << c.name;
        EXPECT_EQ(Components::isBlack(c.color), c.black) << c.name;
        EXPECT_EQ(Components::isClear(c.color), c.clear) << c.name;
    }
}

TEST(Components, AdjustingClampsEachComponentAndKeepsAlpha) {
    struct Case {
        Color color;
        double delta;
        Color expected;
    };
    // Results stay within 0 and 1: 0.05 - 0.1 becomes 0 and 0.95 + 0.1 becomes 1. The long literal
    // is what 0.05 + 0.1 gives in double arithmetic.
    const Case cases[] = {
        {Color::blackColor().withAlpha(0.5), -0.1, Color::blackColor().withAlpha(0.5)},
        {Color::whiteColor().withAlpha(0.3), 0.1, Color::whiteColor().withAlpha(0.3)},
        {Color::fromFractions(0.5, 0.05, 0.95), -0.1, Color::fromFractions(0.4, 0, 0.85)},
        {Color::fromFractions(0.5, 0.05, 0.95), 0.1,
         Color::fromFractions(0.6, 0.15000000000000002, 1)},
    };
    for (const auto& c : cases) {
        const Color adjusted = Components::colorByAdjustingComponentsBy(c.color, c.delta);
        EXPECT_DOUBLE_EQ(adjusted.red, c.expected.red);
        EXPECT_DOUBLE_EQ(adjusted.green, c.expected.green);
        EXPECT_DOUBLE_EQ(adjusted.blue, c.expected.blue);
        // Alpha takes no part in the arithmetic, so it is compared exactly, unlike the components
        // above.
        EXPECT_EQ(adjusted.alpha, c.expected.alpha);
    }
}

TEST(Components, ReadsHueSaturationAndBrightness) {
    struct Case {
        const char* name;
        Color color;
        double hue, saturation, brightness;
    };
    // Hue is a fraction of the full circle, so magenta at 300 degrees is 5/6. For dim orange,
    // green lies halfway between the smallest and largest component, half of the first sixth,
    // hence 1/12. Grey has no spread between components and black has no brightness to divide by;
    // both must give 0 for hue and saturation.
    const Case cases[] = {
        {"red", Color::fromFractions(1, 0, 0), 0, 1, 1},
        {"green", Color::fromFractions(0, 1, 0), 1.0 / 3, 1, 1},
        {"blue", Color::fromFractions(0, 0, 1), 2.0 / 3, 1, 1},
        {"magenta", Color::fromFractions(1, 0, 1), 5.0 / 6, 1, 1},
        {"dim orange", Color::fromFractions(0.5, 0.25, 0), 1.0 / 12, 1, 0.5},
        {"grey", Color::fromWhite(0.4), 0, 0, 0.4},
        {"black", Color::blackColor(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Components::hue(c.color), c.hue) << c.name;
        EXPECT_DOUBLE_EQ(Components::saturation(c.color), c.saturation) << c.name;
        EXPECT_DOUBLE_EQ(Components::brightness(c.color), c.brightness) << c.name;
    }
    const Color tint = ApplicationColors::qv_darkSkyBlueColor();
    // These are the pairs 4A, 90 and E2 of the hex string, read back as fractions.
    EXPECT_EQ(Components::red(tint), 74 / 255.0);
    EXPECT_EQ(Components::green(tint), 144 / 255.0);
    EXPECT_EQ(Components::blue(tint), 226 / 255.0);
    EXPECT_EQ(Components::alpha(ApplicationColors::qv_black9Color()), 0.09);
}
