/*
 * Checks picture resizing, cropping and icon lookup, then the crop view and the oval mask, against
 * sizes and rectangles worked out by hand. The pictures come from a helper whose pixels hold their
 * own coordinates, so a crop can be traced back to the place it was cut from. Crop rectangles are
 * fractions of the upright picture, from 0 to 1. The view tests run layout by hand, because the
 * crop view sets its zoom and position in that pass.
 */
#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerBundle.h"
#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerCrop.h"
#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerResize.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerMaskView.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ShapeLayer.h"
#include "tests/Kit/KitFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using platform::Image;
using platform::ImageOrientation;
using platform::Rect;
using platform::Size;

namespace {

// A width x height picture whose pixel (x, y) is (x, y, 0, 255).
Image gradient(int width, int height, double scale = 1,
               ImageOrientation orientation = ImageOrientation::Up) {
    // Rows go in from top to bottom, four bytes to a pixel. Coordinates are cut to one byte, so
    // column 256 reads as 0 again; tests that look at pixel values keep to smaller pictures.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    }
    return *Image::withPixels(width, height, std::move(rgba), scale, orientation);
}

// The assertion leaves this helper alone when there is no rectangle, so the reads below never
// touch an empty optional, but the calling test carries on. The tolerance absorbs rounding in
// fractions such as 320 / 300.
void expectRect(const std::optional<Rect>& actual, const Rect& expected) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->minX(), expected.minX(), 1e-9);
    EXPECT_NEAR(actual->minY(), expected.minY(), 1e-9);
    EXPECT_NEAR(actual->width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual->height(), expected.height(), 1e-9);
}

} // namespace

TEST(KVBImagePickerImage, ResizingGivesTheSideItsLengthUpOrDown) {
    using KVBImagePickerResize::sizeWithMaxDimension;
    using KVBImagePickerResize::sizeWithMinDimension;
    // With shorter set, the shorter side becomes 640; otherwise the longer one does. So 1500 x
    // 1000 gives 960 x 640 in the first case and 640 x 426.67 in the second. 320 x 240 shows that
    // small pictures grow: 640 / 240 takes the width to 853.33.
    struct Case {
        Size image;
        bool shorter;
        Size expected;
    } cases[] = {
        {{1500, 1000}, true, {960, 640}},           {{1000, 1500}, true, {640, 960}},
        {{1000, 1000}, true, {640, 640}},           {{320, 240}, true, {640.0 * 4 / 3, 640}},
        {{3264, 2448}, true, {640.0 * 4 / 3, 640}}, {{1500, 1000}, false, {640, 640.0 / 1.5}},
        {{1000, 1500}, false, {640.0 / 1.5, 640}},  {{1000, 1000}, false, {640, 640}},
    };
    for (const Case& c : cases) {
        auto size =
            c.shorter ? sizeWithMinDimension(c.image, 640) : sizeWithMaxDimension(c.image, 640);
        ASSERT_TRUE(size.has_value());
        EXPECT_NEAR(size->width, c.expected.width, 1e-9);
        EXPECT_NEAR(size->height, c.expected.height, 1e-9);
    }
    // A side or a target of zero leaves no usable ratio, so the answer is no size rather than a
    // zero or infinite one.
    EXPECT_FALSE(sizeWithMinDimension({0, 100}, 640));
    EXPECT_FALSE(sizeWithMinDimension({100, 100}, 0));

    // The 30 x 20 pixels are stored turned, so the upright picture is 20 x 30. Halving it brings
    // the shorter side to 10 and the longer to 15, and the turn is worked into the pixels, leaving
    // the orientation Up.
    auto scaled = KVBImagePickerResize::kvb_imagepicker_resizeImageWithMinDimension(
        gradient(30, 20, 1, ImageOrientation::Right), 10);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->orientation(), ImageOrientation::Up);
    EXPECT_EQ(scaled->size(), (Size{10, 15}));
}

TEST(KVBImagePickerImage, CropsCutFromTheUprightPictureAndStayInsideIt) {
    using KVBImagePickerCrop::kvb_imagepicker_cropWithAbsoluteRect;
    const Image picture = gradient(40, 20);
    auto whole = kvb_imagepicker_cropWithAbsoluteRect(picture, {0, 0, 1, 1});
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->size(), (Size{40, 20}));
    EXPECT_EQ(whole->scale(), 1);

    // The right half starts at column 0.5 * 40 = 20, so its pixel (0, 3) must be the source's (20,
    // 3).
    auto right = kvb_imagepicker_cropWithAbsoluteRect(picture, {0.5, 0, 0.5, 1});
    ASSERT_TRUE(right.has_value());
    EXPECT_EQ(right->size(), (Size{20, 20}));
    EXPECT_EQ(right->pixelAt(0, 3), (std::array<uint8_t, 4>{20, 3, 0, 255}));

    // Turned photos come out upright; the rectangle refers to the upright picture.
    auto turned = kvb_imagepicker_cropWithAbsoluteRect(gradient(40, 20, 1, ImageOrientation::Right),
                                                       {0, 0, 1, 0.5});
    ASSERT_TRUE(turned.has_value());
    EXPECT_EQ(turned->orientation(), ImageOrientation::Up);
    // Upright, the picture is 20 wide and 40 high, so its top half is 20 x 20. Cutting before
    // turning would have given 40 x 10 stored pixels instead.
    EXPECT_EQ(turned->size(), (Size{20, 20}));

    // 200 pixels at scale 2 make 100 points, and the crop may be no wider than 100 pixels.
    auto retina = kvb_imagepicker_cropWithAbsoluteRect(gradient(200, 200, 2), {0, 0, 1, 1});
    ASSERT_TRUE(retina.has_value());
    EXPECT_LE(retina->pixelWidth(), 100);

    // Held to the picture; nothing from nothing.
    auto overhanging = kvb_imagepicker_cropWithAbsoluteRect(picture, {-0.5, 0.5, 2, 2});
    ASSERT_TRUE(overhanging.has_value());
    // Across, -0.5 to 1.5 is cut to 0 to 1; down, 0.5 to 2.5 is cut to 0.5 to 1. That leaves the
    // full 40 columns and the lower 10 rows.
    EXPECT_EQ(overhanging->size(), (Size{40, 10}));
    EXPECT_FALSE(kvb_imagepicker_cropWithAbsoluteRect(picture, {0.2, 0.2, 0, 0.5}));
    EXPECT_FALSE(kvb_imagepicker_cropWithAbsoluteRect(picture, {2, 2, 1, 1}));
    EXPECT_FALSE(kvb_imagepicker_cropWithAbsoluteRect(Image::withPixelSize(0, 0), {0, 0, 1, 1}));

    // The square takes the shorter side, 20, and is centred, which leaves 10 columns off at each
    // end; its first pixel is therefore column 10.
    auto square = KVBImagePickerCrop::kvb_imagepicker_squareImage(picture);
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(square->size(), (Size{20, 20}));
    EXPECT_EQ(square->pixelAt(0, 0), (std::array<uint8_t, 4>{10, 0, 0, 255}));
}

TEST(KVBImagePickerImage, TheCentredCropOfAFillingContainer) {
    using KVBImagePickerCrop::kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize;
    // 400 x 300 fills a 100 x 100 container at a third of its size, 133.3 x 100. The container
    // shows 100 / 133.3 = 0.75 of the width, and the remaining 0.25 is split between the two
    // sides.
    expectRect(
        kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize({400, 300}, 1, {100, 100}),
        {0.125, 0, 0.75, 1});
    // Scale 2 doubles the filling size of 100 x 133.3 to 200 x 266.7. Half the width and 0.375 of
    // the height show, with margins of 0.25 and 0.3125.
    expectRect(
        kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize({300, 400}, 2, {100, 100}),
        {0.25, 0.3125, 0.5, 0.375});
    EXPECT_FALSE(
        kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize({400, 0}, 1, {100, 100}));
    EXPECT_FALSE(
        kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize({400, 300}, 1, {100, 0}));
    EXPECT_FALSE(kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize({400, 300}, 0,
                                                                                  {100, 100}));
}

TEST(KVBImagePickerImage, IconsComeFromTheApplicationOrThePickersBundle) {
    using KVBImagePickerBundle::kvb_imagepicker_bundledImage;
    auto done = kvb_imagepicker_bundledImage("KVBImagePickerIconTopDone");
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done, Image::imageNamed("KVBImagePickerIconTopDone"));
    EXPECT_TRUE(Image::imageNamedInBundle("KVBImagePickerIconCameraShutter",
                                          KVBImagePickerBundle::kBundleName));
    // A name found in neither place gives no picture, so callers have to be ready for an empty
    // result.
    EXPECT_FALSE(kvb_imagepicker_bundledImage("KVBImagePickerIconNowhere"));
}

namespace {

// Keeps the reported rectangles in order, so a test can tell whether the crop view spoke to its
// delegate at all.
class VisibleRects : public KVBImagePickerCropViewDelegate {
public:
    void cropViewDidChangeVisibleRect(KVBImagePickerCropView&, const Rect& rect) override {
        rects.push_back(rect);
    }
    std::vector<Rect> rects;
};

} // namespace

TEST(KVBImagePickerCropView, StartsWithTheShorterSideAcrossTheFrameAndCentred) {
    kittest::ScreenWindow screen;
    // The zoom brings the shorter side to the frame's 320 points. For 300 x 400 that is 320 / 300,
    // making the picture 426.7 high; 320 / 426.7 = 0.75 of it shows, starting at 0.125.
    struct Case {
        Size image;
        double zoom;
        Rect crop;
    } cases[] = {
        {{300, 400}, 320.0 / 300, {0, 0.125, 1, 0.75}},
        {{400, 300}, 320.0 / 300, {0.125, 0, 0.75, 1}},
        {{500, 500}, 320.0 / 500, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        auto crop = std::make_shared<KVBImagePickerCropView>(Rect{0, 0, 320, 320});
        auto rects = std::make_shared<VisibleRects>();
        crop->setDelegate(rects);
        screen.root->addSubview(crop);
        crop->setImage(gradient(static_cast<int>(c.image.width), static_cast<int>(c.image.height)));
        // Zoom and offset are set during layout, so nothing below can be read before this call.
        crop->layoutIfNeeded();
        EXPECT_NEAR(crop->scrollView()->zoomScale(), c.zoom, 1e-9);
        EXPECT_NEAR(crop->scrollView()->maximumZoomScale(), 10 * c.zoom, 1e-9);
        expectRect(crop->cropRect(), c.crop);
        EXPECT_FALSE(rects->rects.empty());

        // A pinch past the limit settles back; a double tap returns to the start.
        crop->scrollView()->pinchToZoomScale(30 * c.zoom);
        EXPECT_NEAR(crop->scrollView()->zoomScale(), 10 * c.zoom, 1e-9);
        // Another layout pass puts the starting zoom and centre back, even from ten times the
        // starting zoom. Code that asks this view for layout therefore loses the user's pinch.
        crop->setNeedsLayout();
        crop->layoutIfNeeded();
        expectRect(crop->cropRect(), c.crop);
        crop->removeFromSuperview();
    }
}

TEST(KVBImagePickerCropView, WithoutAnImageOrASizeItSetsNoZoomAndGivesNoRectangle) {
    auto empty = std::make_shared<KVBImagePickerCropView>(Rect{0, 0, 320, 320});
    empty->layoutIfNeeded();
    EXPECT_EQ(empty->scrollView()->zoomScale(), 1);
    EXPECT_FALSE(empty->cropRect().has_value());

    // The opposite case: there is a picture but no frame. A fitting zoom worked out from a zero
    // width would be zero, so the scroll view has to keep its default of 1.
    auto sizeless = std::make_shared<KVBImagePickerCropView>();
    sizeless->setImage(gradient(30, 40));
    sizeless->layoutIfNeeded();
    EXPECT_EQ(sizeless->scrollView()->minimumZoomScale(), 1);
    EXPECT_EQ(sizeless->scrollView()->frame(), Rect::zero());
}

TEST(KVBImagePickerMaskView, TheOvalKeepsATenthOfTheSheetUnderDestinationOut) {
    auto mask = std::make_shared<KVBImagePickerMaskView>(Rect{0, 0, 320, 320});
    EXPECT_EQ(mask->backgroundColor(), platform::Color::clearColor());
    mask->setMaskColor(platform::Color::fromWhite(1, 0.9));
    EXPECT_EQ(mask->ovalRect(), (Rect{0, 0, 320, 320}));
    // Five points off each edge take the oval from 320 to 310 across and down.
    mask->setMaskInsets({5, 5, 5, 5});
    mask->setBlendMode(KVBImagePickerMaskView::kBlendModeDestinationOut);
    EXPECT_EQ(mask->ovalRect(), (Rect{5, 5, 310, 310}));
    // Under destination out the oval's alpha is a tenth of the mask colour's, 0.9 * 0.1 = 0.09,
    // while the sheet keeps the full 0.9.
    EXPECT_NEAR(mask->ovalColor().alpha, 0.09, 1e-12);
    EXPECT_EQ(mask->sheetLayer()->fillColor()->alpha, 0.9);
    // The sheet has a hole where the oval lies: the corner belongs to the sheet, and the centre to
    // the oval layer alone.
    EXPECT_TRUE(mask->sheetLayer()->fillContainsPoint({1, 1}));
    EXPECT_FALSE(mask->sheetLayer()->fillContainsPoint({160, 160}));
    EXPECT_TRUE(mask->ovalLayer()->fillContainsPoint({160, 160}));
    mask->setBlendMode(KVBImagePickerMaskView::kBlendModeNormal);
    EXPECT_EQ(mask->ovalColor().alpha, 0.9);
}
