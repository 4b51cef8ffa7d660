/*
 * Checks Image pixel by pixel through encoding, turning, cropping and resizing, and then where
 * ImageView places a picture. gradient gives each pixel a value that tells its stored position,
 * and stored computes that value again, so a test can say which source pixel must appear at a
 * given place. uniform serves where resampling or JPEG would blur such a pattern. Sizes are in
 * points, pixels divided by the scale, and follow the upright picture; pixelWidth and pixelAt
 * count pixels.
 */
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using platform::ContentMode;
using platform::Image;
using platform::ImageOrientation;
using platform::ImageView;
using platform::Rect;
using platform::Size;

namespace {

using Pixel = std::array<uint8_t, 4>;

// A width x height picture whose pixel (x, y) is (x, y, 10 * x + y, 255).
Image gradient(int width, int height, double scale = 1,
               ImageOrientation orientation = ImageOrientation::Up) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Values are cut to 8 bits, so pixels are told apart only while 10 * x + y stays below
            // 256; the largest picture here, 8 x 4, reaches 73.
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                     static_cast<uint8_t>(10 * x + y), 255});
        }
    }
    // withPixels gives nothing for an empty side or a wrong byte count, so the dereference relies
    // on positive sizes.
    return *Image::withPixels(width, height, std::move(rgba), scale, orientation);
}

Image uniform(int width, int height, Pixel pixel) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), pixel.begin(), pixel.end());
    return *Image::withPixels(width, height, std::move(rgba));
}

// Must use the same formula as gradient, or the position checks lose their meaning: stored(2, 1)
// is {2, 1, 21, 255}.
Pixel stored(int x, int y) {
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(10 * x + y),
            255};
}

} // namespace

TEST(Image, PngRoundTripKeepsEveryPixel) {
    const Image original = gradient(5, 3);
    const auto png = original.pngData();
    ASSERT_TRUE(png);
    // The first byte of a PNG signature is not a letter; the name follows it.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    const auto decoded = Image::decode(*png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth(), 5);
    EXPECT_EQ(decoded->pixelHeight(), 3);
    EXPECT_EQ(decoded->pixels(), original.pixels());

    const auto jpeg = uniform(16, 8, {200, 100, 50, 255}).jpegData(0.9);
    ASSERT_TRUE(jpeg);
    // Read at scale 2, the 16 x 8 pixels measure 8 x 4 points. JPEG is lossy, so the colours below
    // may differ by 3.
    const auto fromJpeg = Image::decode(*jpeg, 2);
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->size(), (Size{8, 4}));
    const Pixel p = *fromJpeg->pixelAt(3, 3);
    EXPECT_NEAR(p[0], 200, 3);
    EXPECT_NEAR(p[1], 100, 3);
    EXPECT_NEAR(p[2], 50, 3);

    // An image made from a size alone has no pixels to encode.
    EXPECT_FALSE(Image::withPixelSize(4, 4).pngData());
}

TEST(Image, RefusesMalformedAndOversizedData) {
    const std::string png = *gradient(4, 4).pngData();
    // A PNG header that claims 100000 x 100000 pixels.
    std::string huge = png.substr(0, 33);
    // The width takes bytes 16 to 19 and the height 20 to 23, highest byte first: 0x000186A0 is
    // 65536 + 34464 = 100000.
    huge[16] = 0, huge[17] = 1, huge[18] = static_cast<char>(0x86),
    huge[19] = static_cast<char>(0xA0);
    huge[20] = 0, huge[21] = 1, huge[22] = static_cast<char>(0x86),
    huge[23] = static_cast<char>(0xA0);
    for (const std::string& bad :
         {std::string(), std::string("not an image"), png.substr(0, png.size() / 2), huge}) {
        EXPECT_FALSE(Image::decode(bad)) << bad.size();
    }
    // Four pixels need 16 bytes, so 15 are one too few.
    EXPECT_FALSE(Image::withPixels(2, 2, std::vector<uint8_t>(15)));
    EXPECT_FALSE(Image::withPixels(0, 2, {}));
}

TEST(Image, RedrawsEveryOrientationUpright) {
    // Where the stored corner (0, 0) of a 3 x 2 picture lands when shown upright.
    struct Case {
        ImageOrientation orientation;
        // The upright size, then the place where the corner lands. Quarter turns swap the sides,
        // from 3 x 2 to 2 x 3.
        int width, height;
        int x, y;
    };
    const Case cases[] = {
        {ImageOrientation::Up, 3, 2, 0, 0},    {ImageOrientation::UpMirrored, 3, 2, 2, 0},
        {ImageOrientation::Down, 3, 2, 2, 1},  {ImageOrientation::DownMirrored, 3, 2, 0, 1},
        {ImageOrientation::Right, 2, 3, 1, 0}, {ImageOrientation::RightMirrored, 2, 3, 1, 2},
        {ImageOrientation::Left, 2, 3, 0, 2},  {ImageOrientation::LeftMirrored, 2, 3, 0, 0},
    };
    for (const Case& c : cases) {
        const Image source = gradient(3, 2, 1, c.orientation);
        // The size is already the upright one before anything is redrawn.
        EXPECT_EQ(source.size(), (Size{double(c.width), double(c.height)}));
        const Image upright = source.redrawnUpright();
        // The turn is now in the pixels themselves; keeping the old orientation would turn the
        // picture a second time when shown.
        EXPECT_EQ(upright.orientation(), ImageOrientation::Up);
        ASSERT_EQ(upright.pixelWidth(), c.width);
        ASSERT_EQ(upright.pixelHeight(), c.height);
        EXPECT_EQ(upright.pixelAt(c.x, c.y), stored(0, 0)) << static_cast<int>(c.orientation);
    }
    // A photo taken in portrait: stored landscape, turned clockwise to show.
    const Image portrait = gradient(3, 2, 1, ImageOrientation::Right).redrawnUpright();
    // Turned clockwise, stored (x, y) of a picture 2 high lands at (1 - y, x): (0, 1) goes to (0,
    // 0) and (2, 0) to (1, 2).
    EXPECT_EQ(portrait.pixelAt(0, 0), stored(0, 1));
    EXPECT_EQ(portrait.pixelAt(1, 2), stored(2, 0));
}

TEST(Image, CropsUprightPixelsAndClipsTheRectangle) {
    const Image source = gradient(6, 4);
    // The rectangle is x, y, width, height: columns 2 to 4 and rows 1 to 2, so the last pixel of
    // the cut is stored (4, 2).
    const auto cut = source.croppedToRect({2, 1, 3, 2});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), (Size{3, 2}));
    EXPECT_EQ(cut->pixelAt(0, 0), stored(2, 1));
    EXPECT_EQ(cut->pixelAt(2, 1), stored(4, 2));

    // Fractional edges grow to whole pixels; the part outside the picture is dropped.
    const auto edge = source.croppedToRect({4.5, 2.5, 10, 10});
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->size(), (Size{2, 2}));
    EXPECT_EQ(edge->pixelAt(0, 0), stored(4, 2));
    // Column 6 is just past the last one, so nothing is left to cut; a rectangle of no width gives
    // nothing either.
    EXPECT_FALSE(source.croppedToRect({6, 0, 2, 2}));
    EXPECT_FALSE(source.croppedToRect({1, 1, 0, 2}));

    // A turned photo is cut in its upright coordinates.
    const auto turned = gradient(3, 2, 1, ImageOrientation::Right).croppedToRect({0, 0, 1, 1});
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->pixelAt(0, 0), stored(0, 1));
}

TEST(Image, ResizesWithRealPixelArithmetic) {
    const Image red = uniform(8, 6, {255, 0, 0, 255});
    // Sides are rounded to the nearest whole pixel: 4.4 to 4 and 2.6 to 3.
    const Image smaller = red.resizedToSize({4.4, 2.6});
    EXPECT_EQ(smaller.pixelWidth(), 4);
    EXPECT_EQ(smaller.pixelHeight(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(smaller.pixelAt(x, y), (Pixel{255, 0, 0, 255}));
    }

    // One pixel made of a black and a white one is their mean.
    std::vector<uint8_t> halves = {0, 0, 0, 255, 255, 255, 255, 255};
    const Image blackWhite = *Image::withPixels(2, 1, halves);
    const Pixel mean = *blackWhite.resizedToSize({1, 1}).pixelAt(0, 0);
    // The mean of 0 and 255 is 127.5, so the tolerance of 1 accepts rounding either way. Alpha is
    // 255 in both pixels and has to stay exact.
    EXPECT_NEAR(mean[0], 128, 1);
    EXPECT_EQ(mean[3], 255);

    // A 2x picture is drawn at its point size: half the pixels.
    const Image retina = gradient(8, 4, 2);
    EXPECT_EQ(retina.size(), (Size{4, 2}));
    const Image drawn = retina.redrawnUpright();
    EXPECT_EQ(drawn.pixelWidth(), 4);
    EXPECT_EQ(drawn.scale(), 1);
    // Without pixels only the sizes follow.
    EXPECT_EQ(Image::withPixelSize(10, 10).resizedToSize({3, 7}).size(), (Size{3, 7}));
}

TEST(Image, NamedImagesComeFromTheTable) {
    const auto retry = Image::imageNamed("iconRetry");
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->name(), "iconRetry");
    // 48 pixels at scale 2 are 24 points. The table supplies the measures only, so the image has a
    // size but no pixels.
    EXPECT_EQ(retry->size(), (Size{24, 24}));
    EXPECT_EQ(retry->scale(), 2);
    EXPECT_EQ(retry->pixelWidth(), 48);
    EXPECT_FALSE(retry->hasPixels());
    EXPECT_FALSE(Image::imageNamed("noSuchImage"));
    // A name is looked up in the table and is not followed as a path to a file.
    EXPECT_FALSE(Image::imageNamed("../Images/images"));
}

TEST(ImageView, PlacesTheImageByContentMode) {
    auto view = std::make_shared<ImageView>(Rect{0, 0, 100, 50});
    EXPECT_FALSE(view->imageRect());
    view->setImage(Image::withPixelSize(20, 20));
    struct Case {
        ContentMode mode;
        Rect expected;
    };
    // The view is 100 x 50 and the picture 20 x 20. Fit takes the smaller factor, 50 / 20 = 2.5:
    // 50 x 50, with (100 - 50) / 2 = 25 left at each side. Fill takes the larger, 5: 100 x 100,
    // which starts at (50 - 100) / 2 = -25. The other two modes keep the picture's size and only
    // move it.
    for (const Case& c : {Case{ContentMode::ScaleToFill, {0, 0, 100, 50}},
                          Case{ContentMode::ScaleAspectFit, {25, 0, 50, 50}},
                          Case{ContentMode::ScaleAspectFill, {0, -25, 100, 100}},
                          Case{ContentMode::Center, {40, 15, 20, 20}},
                          Case{ContentMode::BottomRight, {80, 30, 20, 20}}}) {
        view->setContentMode(c.mode);
        EXPECT_EQ(*view->imageRect(), c.expected) << static_cast<int>(c.mode);
    }
    view->setHighlightedImage(Image::withPixelSize(4, 2));
    // While highlighted, the view measures the highlighted image, 4 x 2, and no longer the 20 x 20
    // one.
    view->setHighlighted(true);
    EXPECT_EQ(view->sizeThatFits({}), (Size{4, 2}));
}

TEST(Image, RenderingModeTravelsWithTheImageAndIsShown) {
    const Image original = gradient(4, 2);
    EXPECT_EQ(original.renderingMode(), platform::ImageRenderingMode::Automatic);
    const Image templated =
        original.imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate);
    EXPECT_EQ(templated.renderingMode(), platform::ImageRenderingMode::AlwaysTemplate);
    EXPECT_EQ(templated.pixelAt(1, 1), original.pixelAt(1, 1));
    // The mode is part of equality even though the pixels are the same; setting it back makes the
    // two equal again.
    EXPECT_FALSE(templated == original);
    EXPECT_TRUE(templated.imageWithRenderingMode(platform::ImageRenderingMode::Automatic) ==
                original);

    // An image view that tracks what it is given, as the fading image views do.
    struct TrackingImageView : ImageView {
        void setImage(std::optional<Image> image) override {
            ++calls;
            // The override has to pass the image on, or the base view would never hold it and
            // describe below would have nothing to show.
            ImageView::setImage(std::move(image));
        }
        int calls = 0;
    };
    auto tracking = std::make_shared<TrackingImageView>();
    // Called through the base type, setImage reaches the override only because it is virtual; the
    // count of 1 shows that it does.
    std::shared_ptr<ImageView> view = tracking;
    view->setImage(templated);
    EXPECT_EQ(tracking->calls, 1);
    EXPECT_NE(view->describe().find(" template"), std::string::npos) << view->describe();
}
