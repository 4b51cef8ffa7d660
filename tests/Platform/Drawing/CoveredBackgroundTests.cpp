/*
 * Draws small view trees over an old picture and compares pixels, to show that leaving out a
 * background hidden by later ones changes nothing that is seen. A case puts views on an opaque
 * sheet; a fresh tree is built for each drawing, prepared in one of three ways and drawn twice,
 * and the second drawing is what gets compared. One test changes the old picture's colour to find
 * places where it shows through, the other compares with a tree whose backgrounds are forced to be
 * filled. The case list and the striped pictures are shared by the whole run.
 */
#include "Platform/Drawing/Canvas.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Drawing/ViewDrawing.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/View.h"
#include "Platform/UI/VisualEffectView.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using platform::AffineTransform;
using platform::Color;
using platform::PixelBuffer;
using platform::Rect;
using platform::View;

namespace {

constexpr double kScale = 2;
// The sheet's 100 points at two pixels a point, so the square sheet spans the whole buffer.
constexpr int kSide = 200;
// Both colours are opaque; a case that needs a translucent one derives it with withAlpha.
const Color kSheet = Color::fromFractions(0.2, 0.4, 0.6, 1);
const Color kCover = Color::fromFractions(1, 0.5, 0, 1);

// Passing std::nullopt gives a view with no background, for parents that only clip, scroll or cast
// a shadow.
std::shared_ptr<View> paintedView(const Rect& frame, std::optional<Color> color = kCover) {
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(color);
    return view;
}

// A picture of stripes, each pixel's alpha `alpha`, kept for the whole run so that the drawings
// compared find it converted alike.
const platform::Image& stripes(uint8_t alpha) {
    // Map references stay good when another alpha is added later, so the image returned for 255 is
    // still usable after 254 is made.
    static std::map<uint8_t, platform::Image> made;
    auto found = made.find(alpha);
    if (found == made.end()) {
        constexpr int kWidth = 30, kHeight = 20;
        std::vector<uint8_t> rgba;
        for (int y = 0; y < kHeight; ++y) {
            // The largest values, 29 * 8 = 232 and 19 * 12 = 228, fit a byte, so the colours never
            // wrap.
            for (int x = 0; x < kWidth; ++x)
                rgba.insert(rgba.end(), {uint8_t(x * 8), uint8_t(y * 12), 200, alpha});
        }
        found = made.emplace(alpha, *platform::Image::withPixels(kWidth, kHeight, rgba)).first;
    }
    return found->second;
}

std::shared_ptr<platform::ImageView> picture(const Rect& frame, uint8_t alpha,
                                             platform::ContentMode mode) {
    auto view = std::make_shared<platform::ImageView>(stripes(alpha));
    view->setFrame(frame);
    view->setContentMode(mode);
    // The background differs from the stripes, so it shows wherever the picture leaves room or
    // lets through.
    view->setBackgroundColor(kCover);
    return view;
}

// An effect view reads what lies beneath it, so nothing drawn before it is left out: an empty one
// first in every view draws the tree with every background filled whole.
void fillEveryBackground(View& view) {
    // The list is held in a copy and walked before the reader goes in, so the insertion neither
    // disturbs the loop nor makes the recursion descend into the new effect view.
    const auto subviews = view.subviews();
    for (const auto& subview : subviews)
        fillEveryBackground(*subview);
    auto reader = std::make_shared<platform::VisualEffectView>(platform::BlurEffectStyle::Light);
    reader->setFrame({0, 0, 0, 0});
    // Index 0 puts the reader after the view's own background but before its other subviews.
    view.insertSubviewAtIndex(reader, 0);
}

struct Case {
    const char* name;
    // Runs once for each drawing, on a new sheet, so it must make new views each time and keep
    // none between calls.
    std::function<void(View& sheet)> build;
    // A clip of the context's own, set before the sheet draws.
    std::optional<Rect> clip = std::nullopt;
};

// SheetAlone keeps what the case did to the sheet itself, such as rounding or clipping, and drops
// the views put on it.
enum class Tree { AsBuilt, SheetAlone, EveryBackgroundFilled };

// The sheet and what the case puts on it, drawn over an old picture of one colour.
PixelBuffer drawn(const Case& test, Tree tree, uint32_t old) {
    auto sheet = paintedView({0, 0, 100, 100}, kSheet);
    test.build(*sheet);
    if (tree == Tree::SheetAlone) {
        // Removing a subview changes the sheet's list, so the loop walks a copy.
        const auto subviews = sheet->subviews();
        for (const auto& subview : subviews)
            subview->removeFromSuperview();
    }
    if (tree == Tree::EveryBackgroundFilled) fillEveryBackground(*sheet);
    // Pictures are known opaque once converted: a first drawing converts them.
    PixelBuffer first(kSide, kSide);
    {
        platform::Canvas canvas(first, kScale);
        platform::ViewDrawing::drawView(canvas.context(), *sheet);
    }
    PixelBuffer pixels(kSide, kSide);
    // Filled after the warming draw and in a separate buffer, so the old colour is the only thing
    // beneath the sheet.
    std::fill(pixels.data(), pixels.data() + size_t(kSide) * kSide, old);
    platform::Canvas canvas(pixels, kScale);
    // The clip is given in points: an edge at 3.3 falls at pixel 6.6, so pixel 6 is only partly
    // let through. It applies to the sheet's background as well as to the cover.
    if (test.clip) {
        cairo_rectangle(canvas.context(), test.clip->minX(), test.clip->minY(), test.clip->width(),
                        test.clip->height());
        cairo_clip(canvas.context());
    }
    platform::ViewDrawing::drawView(canvas.context(), *sheet);
    return pixels;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"over all of it",
         [](View& sheet) {
             sheet.addSubview(paintedView({0, 0, 100, 100}));
         }},
        {"at fractions of a pixel",
         [](View& sheet) {
             // In pixels this runs from 20.6 to 121.1 across and 41.2 to 121.4 down. Only columns
             // 21 to 120 and rows 42 to 120 are covered whole; the sheet must still be filled
             // under the rim.
             sheet.addSubview(paintedView({10.3, 20.6, 50.25, 40.1}));
         }},
        {"side by side on a seam within a pixel",
         [](View& sheet) {
             // The seam falls at pixel 100.4. The first view covers 0.4 of that column and the
             // second 0.6, so 0.6 * 0.4 = 0.24 of the sheet still shows, though together the two
             // frames leave no gap.
             sheet.addSubview(paintedView({0, 0, 50.2, 100}));
             sheet.addSubview(paintedView({50.2, 0, 49.8, 100}, Color::fromFractions(0, 1, 0, 1)));
         }},
        {"rounded",
         [](View& sheet) {
             auto cover = paintedView({0, 0, 100, 100});
             cover->layer()->setCornerRadius(12);
             sheet.addSubview(cover);
         }},
        {"of a translucent colour",
         [](View& sheet) {
             sheet.addSubview(paintedView({0, 0, 100, 100}, kCover.withAlpha(0.5)));
         }},
        {"half transparent",
         [](View& sheet) {
             auto cover = paintedView({0, 0, 100, 100});
             // The colour is opaque here and only the view's alpha lets the sheet through, so
             // looking at the colour alone would not be enough.
             cover->setAlpha(0.5);
             sheet.addSubview(cover);
         }},
        {"hidden",
         [](View& sheet) {
             auto cover = paintedView({0, 0, 100, 100});
             cover->setHidden(true);
             sheet.addSubview(cover);
         }},
        {"turned",
         [](View& sheet) {
             auto cover = paintedView({20, 20, 60, 60});
             // Turned edges cross pixels at a slant, so the frame's rectangle does not tell which
             // pixels are covered whole.
             cover->setTransform(AffineTransform::makeRotation(0.3));
             sheet.addSubview(cover);
         }},
        {"masked",
         [](View& sheet) {
             auto cover = paintedView({0, 0, 100, 100});
             auto mask = std::make_shared<platform::Layer>();
             // The cover's frame spans the sheet, but the mask lets it show only from pixel 20 to
             // 120 each way.
             mask->setFrame({10, 10, 50, 50});
             mask->setBackgroundColor(Color::fromFractions(0, 0, 0, 1));
             cover->layer()->setMask(mask);
             sheet.addSubview(cover);
         }},
        {"within a parent clipping at fractions of a pixel",
         [](View& sheet) {
             auto clip = paintedView({5.3, 7.7, 60.2, 50.1}, std::nullopt);
             clip->setClipsToBounds(true);
             // Larger than its parent on each side, so the parent's clip alone sets the edges:
             // 10.6 to 131 across and 15.4 to 115.6 down.
             clip->addSubview(paintedView({-10, -10, 120, 120}));
             sheet.addSubview(clip);
         }},
        {"within a rounded parent that clips",
         [](View& sheet) {
             auto clip = paintedView({5, 5, 80, 80}, std::nullopt);
             clip->setClipsToBounds(true);
             clip->layer()->setCornerRadius(15);
             // The child is square and fills its parent; only the parent's rounding uncovers the
             // corners.
             clip->addSubview(paintedView({0, 0, 80, 80}));
             sheet.addSubview(clip);
         }},
        {"within a parent scrolled by a fraction of a pixel",
         [](View& sheet) {
             auto scrolled = paintedView({0, 10.3, 100, 60}, std::nullopt);
             scrolled->setClipsToBounds(true);
             // Content is shifted by 10.3 - 7.3 = 3 points, so the seam at 40 lands on pixel 86, a
             // whole one, while the clip's edges at 20.6 and 140.6 fall within pixels.
             scrolled->setBounds({0, 7.3, 100, 60});
             scrolled->addSubview(paintedView({0, 0, 100, 40}));
             scrolled->addSubview(paintedView({0, 40, 100, 40}, Color::fromFractions(0, 1, 0, 1)));
             sheet.addSubview(scrolled);
         }},
        {"covered in turn by its own subview",
         [](View& sheet) {
             auto cover = paintedView({10.5, 10.5, 80, 80});
             // The subview reaches past its parent, from pixel 10.5 to 190.5, while the parent
             // spans 21 to 181. The parent's own background is thus wholly hidden by a view drawn
             // after it.
             cover->addSubview(
                 paintedView({-5.25, -5.25, 90, 90}, Color::fromFractions(0, 1, 0, 1)));
             sheet.addSubview(cover);
         }},
        {"casting a shadow",
         [](View& sheet) {
             auto cover = paintedView({20.5, 20.5, 50, 50}, std::nullopt);
             cover->layer()->setShadowColor(Color::fromFractions(0, 0, 0, 1));
             cover->layer()->setShadowOpacity(0.5);
             cover->layer()->setShadowRadius(4);
             cover->addSubview(paintedView({0, 0, 50, 50}));
             sheet.addSubview(cover);
         }},
        {"in a highlighted button",
         [](View& sheet) {
             auto button = std::make_shared<platform::Button>(platform::Button::Type::System,
                                                              Rect{0, 0, 100, 100});
             button->addSubview(paintedView({0, 0, 100, 100}));
             button->setHighlighted(true);
             sheet.addSubview(button);
         }},
        {"blurred by an effect view before it",
         [](View& sheet) {
             sheet.addSubview(paintedView({0, 0, 30, 100}, Color::fromFractions(0, 0, 0, 1)));
             auto blur =
                 std::make_shared<platform::VisualEffectView>(platform::BlurEffectStyle::Dark);
             blur->setFrame({10, 10, 80, 80});
             sheet.addSubview(blur);
             // Hides the upper half, blur included, but the blur below its edge still takes in
             // pixels from above it. What lies there has to be filled before the blur reads it,
             // even though this view covers it later.
             sheet.addSubview(paintedView({0, 0, 100, 50}));
         }},
        {"blurring what it covers after",
         [](View& sheet) {
             // Here the cover is drawn before the blur, so the blur reads the cover's colour in
             // the upper half and the sheet's below.
             sheet.addSubview(paintedView({0, 0, 100, 50}));
             auto blur =
                 std::make_shared<platform::VisualEffectView>(platform::BlurEffectStyle::Dark);
             blur->setFrame({10, 10, 80, 80});
             sheet.addSubview(blur);
         }},
        {"a picture over its own background",
         [](View& sheet) {
             sheet.addSubview(
                 picture({10.3, 10.6, 60.2, 50.1}, 255, platform::ContentMode::ScaleToFill));
         }},
        {"a picture smaller than its view",
         [](View& sheet) {
             sheet.addSubview(
                 picture({0, 0, 100, 100}, 255, platform::ContentMode::ScaleAspectFit));
         }},
        {"a picture wider than its view that clips",
         [](View& sheet) {
             // Filling a height of 100 makes the stripes 150 points wide, three times the view,
             // and the clip cuts them to pixels 41 to 141.
             auto view = picture({20.5, 0, 50, 100}, 255, platform::ContentMode::ScaleAspectFill);
             view->setClipsToBounds(true);
             sheet.addSubview(view);
         }},
        {"a picture with a pixel that lets through",
         [](View& sheet) {
             // An alpha of 254 is one step short of opaque, so the view's background still counts
             // and has to be filled.
             sheet.addSubview(picture({0, 0, 100, 100}, 254, platform::ContentMode::ScaleToFill));
         }},
        {"a picture drawn in the tint",
         [](View& sheet) {
             auto view = picture({0, 0, 100, 100}, 255, platform::ContentMode::ScaleToFill);
             view->setImage(
                 stripes(255).imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate));
             // The image's pixels are opaque, but a template is painted in the tint, and at half
             // alpha the background shows through it.
             view->setTintColor(kCover.withAlpha(0.5));
             sheet.addSubview(view);
         }},
        {"under a rounded sheet",
         [](View& sheet) {
             sheet.layer()->setCornerRadius(20);
             // The cover's corners stay inside the sheet's rounding: (10.25, 10.25) is about 13.8
             // points from the arc's centre at (20, 20), within its radius of 20.
             sheet.addSubview(paintedView({10.25, 10.25, 79.5, 79.5}));
         }},
        {"under a rounded sheet that clips",
         [](View& sheet) {
             sheet.layer()->setCornerRadius(20);
             sheet.setClipsToBounds(true);
             // The cover reaches the sheet's corners, where the rounding leaves pixels partly
             // covered by both.
             sheet.addSubview(paintedView({0, 0, 100, 100}));
         }},
        {"under a sheet clipped at fractions of a pixel",
         [](View& sheet) {
             sheet.addSubview(paintedView({0, 0, 100, 100}));
         },
         Rect{3.3, 4.4, 70.1, 80.2}},
    };
    return all;
}

} // namespace

// Wherever the sheet's background alone hides the old picture, the tree drawn over it hides it
// too: a background is left out only where later backgrounds cover whole pixels.
TEST(CoveredBackground, NoBackgroundLeftOutLetsTheOldPictureThrough) {
    constexpr uint32_t kGreen = 0xff00ff00u;
    // The two old colours differ fully in red, green and blue, so a pixel that takes in some of
    // the old picture comes out different over each.
    constexpr uint32_t kMagenta = 0xffff00ffu;
    for (const auto& test : cases()) {
        SCOPED_TRACE(test.name);
        const auto sheetOverGreen = drawn(test, Tree::SheetAlone, kGreen);
        const auto sheetOverMagenta = drawn(test, Tree::SheetAlone, kMagenta);
        const auto overGreen = drawn(test, Tree::AsBuilt, kGreen);
        const auto overMagenta = drawn(test, Tree::AsBuilt, kMagenta);
        int through = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Pixels where the sheet alone already lets the old picture in, such as rounded
                // corners or clipped edges, differ between the first two drawings and are not
                // counted.
                through += sheetOverGreen.rgbaAt(x, y) == sheetOverMagenta.rgbaAt(x, y) &&
                           overGreen.rgbaAt(x, y) != overMagenta.rgbaAt(x, y);
            }
        }
        EXPECT_EQ(through, 0);
    }
}

// The pixels that are drawn are those of every background filled whole.
TEST(CoveredBackground, ATreeLooksAsItDoesWithEveryBackgroundFilled) {
    for (const auto& test : cases()) {
        SCOPED_TRACE(test.name);
        // Compares whole buffers for equality with no tolerance, so a single pixel blended
        // differently along an edge fails the case.
        EXPECT_EQ(drawn(test, Tree::AsBuilt, 0xff00ff00u),
                  drawn(test, Tree::EveryBackgroundFilled, 0xff00ff00u));
    }
}
