/*
 * Checks how artwork descriptions and icon names turn into something drawable. JSON steps are
 * parsed into layers, with colours looked up by name or read as hex, and a style sheet is parsed
 * into a map from icon name to code point. The last test uses the shared icon font and the shape
 * drawing on a small cairo surface, where the returned flag tells whether a name was known.
 */
#include "Platform/Drawing/ArtworkShapes.h"
#include "Platform/Drawing/ArtworkTable.h"
#include "Platform/Drawing/IconFont.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::ArtworkLayer;
using platform::ArtworkTable;
using platform::Color;
using platform::IconFont;

namespace {

// Wraps the steps in a document with one image, "icon". The text is spliced in unchanged, so it
// must be a complete JSON value. "Bogus" is a number on purpose, giving the malformed cases a
// colour name that exists but has no usable value.
std::string tableWith(const std::string& steps) {
    return R"({"colors": {"Blue": "#4A90E2", "Bogus": 7},
               "images": {"icon": {"width": 24, "height": 24, "scale": 2, "draw": )" +
           steps + "}}}";
}

} // namespace

TEST(ArtworkTable, ReadsTheStepsOfEachImage) {
    const auto table = ArtworkTable::parse(tableWith(
        R"([{"shape": "circle", "color": "#00000066"},
            {"glyph": "play_arrow", "color": "Blue", "padding": 4},
            {"wordmark": "Q", "color": "Blue", "mark": true},
            {"gradient": "down", "color": "Blue", "to": "#000000B3"},
            {"pattern": "dots", "color": "Blue", "spacing": 6, "lineWidth": 1.5}])"));
    ASSERT_EQ(table.count("icon"), 1u);
    const auto& layers = table.at("icon");
    // Layers keep the order of the steps, which the index checks below rely on.
    ASSERT_EQ(layers.size(), 5u);
    EXPECT_EQ(layers[0].kind, ArtworkLayer::Kind::Shape);
    // The last two hex digits are the alpha: 0x66 is 102, and 102 / 255 is 0.4.
    EXPECT_EQ(layers[0].color, Color::fromRGB(0, 0, 0, 0x66 / 255.0));
    EXPECT_EQ(layers[1].kind, ArtworkLayer::Kind::Glyph);
    EXPECT_EQ(layers[1].name, "play_arrow");
    // "Blue" is resolved through the colors table: 4A, 90 and E2 are 74, 144 and 226.
    EXPECT_EQ(layers[1].color, Color::fromRGB(74, 144, 226));
    EXPECT_EQ(layers[1].padding, 4);
    EXPECT_EQ(layers[2].kind, ArtworkLayer::Kind::Wordmark);
    EXPECT_TRUE(layers[2].mark);
    EXPECT_EQ(layers[3].kind, ArtworkLayer::Kind::Gradient);
    EXPECT_EQ(layers[3].to, Color::fromRGB(0, 0, 0, 0xB3 / 255.0));
    EXPECT_EQ(layers[4].kind, ArtworkLayer::Kind::Pattern);
    EXPECT_EQ(layers[4].spacing, 6);
    EXPECT_EQ(layers[4].lineWidth, 1.5);
}

// An image with any malformed step has no steps at all, so it shows as a box rather than half
// drawn.
TEST(ArtworkTable, AnImageWithAMalformedStepHasNone) {
    // Each entry breaks one rule, such as an empty list, a missing colour, two kinds in one step
    // or a negative padding. The last has a good first step, which is dropped along with the bad
    // second one.
    for (const char* steps : {
             R"([])",
             R"({"glyph": "home", "color": "Blue"})",
             R"([{"glyph": "home"}])",
             R"([{"color": "Blue"}])",
             R"([{"glyph": "home", "shape": "circle", "color": "Blue"}])",
             R"([{"glyph": 7, "color": "Blue"}])",
             R"([{"glyph": "home", "color": "Teal"}])",
             R"([{"glyph": "home", "color": "Bogus"}])",
             R"([{"glyph": "home", "color": "Blue", "padding": -1}])",
             R"([{"glyph": "home", "color": "Blue", "padding": "2"}])",
             R"([{"glyph": "home", "color": "Blue", "to": "nope"}])",
             R"([{"glyph": "home", "color": "Blue", "mark": 1}])",
             R"([{"glyph": "home", "color": "Blue"}, 3])",
         }) {
        SCOPED_TRACE(steps);
        // The image is absent from the table, not present with an empty list.
        EXPECT_EQ(ArtworkTable::parse(tableWith(steps)).count("icon"), 0u);
    }
    // Unreadable text, or images of the wrong type, gives an empty table rather than an exception.
    EXPECT_TRUE(ArtworkTable::parse("not json").empty());
    EXPECT_TRUE(ArtworkTable::parse(R"({"images": []})").empty());
}

TEST(IconFont, ReadsTheCodePointsOfTheStyleSheet) {
    // Three rules qualify. The underscore before "10k" is dropped from the name, since a CSS class
    // cannot start with a bare digit. The first rule names no icon, "\zz" is not hexadecimal, and
    // the hover rule is not a :before rule, so these add nothing.
    const auto codePoints = IconFont::parseCodePoints(R"(
        .material-icons { font-family: 'Material Icons'; }
        .material-icons._10k:before {
          content: "\e951"; }
        .material-icons.play_arrow:before {
          content: "\e037"; }
        .material-icons.broken:before {
          content: "\zz"; }
        .material-icons.after:hover { content: "\e000"; }
        .material-icons.last:before { content: "\f8ff"; })");
    EXPECT_EQ(codePoints.size(), 3u);
    EXPECT_EQ(codePoints.at("10k"), U'\ue951');
    EXPECT_EQ(codePoints.at("play_arrow"), U'\ue037');
    EXPECT_EQ(codePoints.at("last"), U'\uf8ff');
}

// The installed font: icons by name, and nothing drawn for a name it lacks.
TEST(IconFont, DrawsTheInstalledIconsByName) {
    const IconFont& font = IconFont::shared();
    EXPECT_EQ(font.codePointNamed("play_arrow"), U'\ue037');
    EXPECT_FALSE(font.codePointNamed("no_such_icon"));
    // A 24 by 24 surface matches the rectangles passed below, so the icon has the whole surface to
    // draw in.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 24, 24);
    cairo_t* context = cairo_create(surface);
    EXPECT_TRUE(font.drawIcon(context, "home", Color::blackColor(), {0, 0, 24, 24}));
    EXPECT_FALSE(font.drawIcon(context, "no_such_icon", Color::blackColor(), {0, 0, 24, 24}));
    // A shape name that is not known makes draw return false, just as the font does for a missing
    // icon.
    ArtworkLayer unknown;
    unknown.name = "hexagon";
    EXPECT_FALSE(platform::ArtworkShapes::draw(context, unknown, {0, 0, 24, 24}));
    // The test owns both the context and the surface, and each needs its own destroy call.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}
