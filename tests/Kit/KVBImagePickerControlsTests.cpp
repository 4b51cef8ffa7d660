/*
 * Checks the controls of the image picker against a simulated camera, photo library and screen:
 * the drop-down button, the camera view, the information view, the photo helpers, the paging
 * container and the tab bar. Small delegates record what they are told, so a test can compare both
 * the values and the number of reports. The camera view answers partly at once and partly later,
 * so its tests look at the immediate state first and then wait for the rest. In the container and
 * the tab bar, moves made in code stay silent while those made by touch or press are reported.
 */
#include "Kit/KVBImagePickerController/Classes/Categories/PHAsset+KVBImagePickerAdditions.h"
#include "Kit/KVBImagePickerController/Classes/Categories/PHAssetCollection+KVBImagePickerAdditions.h"
#include "Kit/KVBImagePickerController/Classes/Views/InfoView/ImagePickerInfoView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerDropDownButton.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerDropDownButtonDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerPhotoCameraOutputView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerPhotoCameraOutputViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViewsContainer/ImagePickerPhotoViewsContainer.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViewsContainer/ImagePickerPhotoViewsContainerDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/TabBar/ImagePickerTabBar.h"
#include "Kit/KVBImagePickerController/Classes/Views/TabBar/ImagePickerTabBarDelegate.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/CaptureSession.h"
#include "Platform/Device/CaptureVideoPreviewLayer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/LayerAnimation.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Kit/KVBImagePickerFixtures.h"
#include "tests/Kit/KitFixtures.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <vector>

using platform::CaptureDevicePosition;
using platform::CaptureFlashMode;
using platform::DeviceOrientation;
using platform::ImageOrientation;
using platform::Rect;

namespace {

using PickerControls = kittest::PickerTest;

// Records the button's state as it is during the call, not a value passed along. That is how the
// test can tell that the state changes before the delegate hears of it.
class DropDownCatcher : public KVBImagePickerDropDownButtonDelegate {
public:
    void dropDownButtonPressed(KVBImagePickerDropDownButton& button) override {
        states.push_back(button.selected());
    }
    std::vector<bool> states;
};

// Keeps one entry for each report, so a repeated or missing one shows as well as a wrong value.
class FlashCatcher : public KVBImagePickerPhotoCameraOutputViewDelegate {
public:
    void photoCameraViewFlashEnabled(KVBImagePickerPhotoCameraOutputView&, bool enabled) override {
        flash.push_back(enabled);
    }
    std::vector<bool> flash;
};

// An empty list is a result too: it means that the container moved, or stayed, without telling its
// delegate.
class PageCatcher : public ImagePickerPhotoViewsContainerDelegate {
public:
    void imagePickerPhotoViewsContainerPhotoViewDidSelectAtIndex(ImagePickerPhotoViewsContainer&,
                                                                 uint64_t index) override {
        indexes.push_back(index);
    }
    std::vector<uint64_t> indexes;
};

// Repeated indexes are kept, which lets a test see that pressing the selected tab reports again.
class TabCatcher : public ImagePickerTabBarDelegate {
public:
    void imagePickerTabBarItemAtIndexSelected(ImagePickerTabBar&, uint64_t index) override {
        indexes.push_back(index);
    }
    std::vector<uint64_t> indexes;
};

// Holds what a capture handed over. The arrived flag is separate because a failed capture also
// answers, with no image, and waiting for an image would then never end.
struct CaptureResult {
    bool arrived = false;
    std::optional<platform::Image> image;
    std::optional<platform::Image> resized;
    std::optional<QVError> error;
};

// Reads the angle back from the transform, where a turn by t has a = cos t and b = sin t. The
// result lies between -pi and pi, and a half turn may come out with either sign.
double rotationOf(const platform::View& view) {
    const auto transform = view.transform();
    return std::atan2(transform.b, transform.a);
}

} // namespace

TEST_F(PickerControls, TheDropDownTogglesTurnsItsArrowAndTellsTheDelegateAfterwards) {
    auto button = KVBImagePickerDropDownButton::create();
    auto catcher = std::make_shared<DropDownCatcher>();
    button->setDelegate(catcher);
    button->label()->setText("Camera Roll");

    const auto text = button->label()->sizeThatFits({0, 0});
    const auto arrow = button->imageView()->sizeThatFits({0, 0});
    const auto fits = button->sizeThatFits({0, 0});
    // The button asks for the widths of text and arrow with one gap between them, and for the
    // height of the taller of the two.
    EXPECT_DOUBLE_EQ(fits.width, text.width + arrow.width + KVBImagePickerDropDownButton::kSpacing);
    EXPECT_DOUBLE_EQ(fits.height, std::max(text.height, arrow.height));

    button->onTap();
    EXPECT_TRUE(button->selected());
    // The absolute value is compared because a half turn reads as pi or -pi depending on rounding.
    EXPECT_NEAR(std::abs(rotationOf(*button->imageView())), std::numbers::pi, 1e-9);
    const auto& turns = button->imageView()->layer()->recordedAnimations();
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns.back().first, "rotation");
    EXPECT_EQ(turns.back().second.fromValue, 0.0);
    // The transform alone can't show the direction of a half turn, so the recorded animation is
    // checked: it runs from 0 to -pi.
    EXPECT_EQ(turns.back().second.toValue, -std::numbers::pi);
    button->onTap();
    EXPECT_FALSE(button->selected());
    EXPECT_NEAR(rotationOf(*button->imageView()), 0, 1e-9);
    // The first tap reports true and the second false. The opposite order would mean that the
    // delegate was told before the state changed.
    EXPECT_EQ(catcher->states, (std::vector<bool>{true, false}));

    // A finger's tap on the button does the same.
    kittest::ScreenWindow screen;
    button->setFrame({0, 0, 200, 44});
    screen.root->addSubview(button);
    // Laid out before the tap, since the touch is aimed by the button's place in the window.
    screen.window->layoutIfNeeded();
    platform::TouchSynthesizer finger;
    ASSERT_TRUE(finger.tapView(button));
    EXPECT_EQ(catcher->states, (std::vector<bool>{true, false, true}));
}

TEST_F(PickerControls, TheDropDownCentresTextAndArrowTogether) {
    auto button = KVBImagePickerDropDownButton::create();
    button->label()->setText("Camera Roll");
    button->setFrame({0, 0, 300, 44});
    button->layoutIfNeeded();
    // The text and arrow sit in a container view of their own, and it is this container that is
    // centred: 300 / 2 = 150 across and 44 / 2 = 22 down.
    const Rect together = button->containerView()->frame();
    EXPECT_NEAR(together.midX(), 150, 1e-9);
    EXPECT_NEAR(together.midY(), 22, 1e-9);
    EXPECT_DOUBLE_EQ(button->label()->frame().minX(), 0);
    // The arrow ends flush with the container's right edge, so its centre lies half its own width
    // before it.
    EXPECT_NEAR(button->imageView()->center().x,
                together.width() - button->imageView()->bounds().width() / 2, 1e-9);
}

TEST_F(PickerControls, TheCameraViewStartsASessionWithTheBackCameraAndItsPreview) {
    auto camera = std::make_shared<KVBImagePickerPhotoCameraOutputView>();
    auto catcher = std::make_shared<FlashCatcher>();
    camera->setDelegate(catcher);
    // The delegate is set first because starting the session already reports whether the camera
    // has a flash.
    camera->startSession();

    ASSERT_NE(camera->session(), nullptr);
    EXPECT_TRUE(camera->session()->isRunning());
    ASSERT_NE(camera->captureDevice(), nullptr);
    EXPECT_EQ(camera->captureDevice()->position(), CaptureDevicePosition::Back);
    // The chosen device, the view's input and the session's input must be one and the same object
    // once the session runs.
    EXPECT_EQ(camera->session()->input(), camera->captureDevice());
    EXPECT_EQ(camera->deviceInput(), camera->captureDevice());
    ASSERT_NE(camera->previewLayer(), nullptr);
    EXPECT_EQ(camera->previewLayer()->session(), camera->session());
    // One report and no more: the back camera has a flash.
    EXPECT_EQ(catcher->flash, std::vector<bool>{true});

    camera->setFrame({0, 0, 320, 320});
    // The preview is a layer, not a subview, so it gets its size from the view's layout pass.
    camera->layoutIfNeeded();
    EXPECT_EQ(camera->previewLayer()->frame(), (Rect{0, 0, 320, 320}));
}

TEST_F(PickerControls, SwitchingCamerasFadesAndSwapsTheSessionInputOffTheMainThread) {
    auto camera = std::make_shared<KVBImagePickerPhotoCameraOutputView>();
    auto catcher = std::make_shared<FlashCatcher>();
    camera->setDelegate(catcher);
    camera->startSession();
    // Kept to show below that the old input stays in use until the swap is done.
    auto back = camera->captureDevice();

    // The chosen device, the flash report and the fade change within this call; the session's
    // input follows later.
    camera->setPhotoCameraPosition(CaptureDevicePosition::Front);
    EXPECT_EQ(camera->captureDevice()->position(), CaptureDevicePosition::Front);
    EXPECT_EQ(catcher->flash, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(camera->contentView()->alpha(), 0);
    // Read before any waiting: the view already names the front camera, but its input is still the
    // back one.
    EXPECT_EQ(camera->deviceInput(), back);
    // The input becoming equal to the chosen device is the sign that the swap is finished. The
    // session's input and the restored content view are checked only after it.
    kittest::waitUntil([&] { return camera->deviceInput() == camera->captureDevice(); });
    EXPECT_EQ(camera->session()->input(), camera->captureDevice());
    EXPECT_DOUBLE_EQ(camera->contentView()->alpha(), 1);

    // The same position again changes nothing.
    camera->setPhotoCameraPosition(CaptureDevicePosition::Front);
    // Two reports, the one from the start and the one from the switch, so the repeated position
    // added none.
    EXPECT_EQ(catcher->flash.size(), 2u);
}

TEST_F(PickerControls, TheFlashFollowsOnlyOnACameraThatHasOne) {
    auto camera = std::make_shared<KVBImagePickerPhotoCameraOutputView>();
    camera->startSession();
    camera->setFlashMode(CaptureFlashMode::Auto);
    EXPECT_EQ(camera->flashMode(), CaptureFlashMode::Auto);
    EXPECT_EQ(camera->captureDevice()->flashMode(), CaptureFlashMode::Auto);
    // Setting the flash needs the device locked for configuration. The lock must be given back
    // afterwards, or it would stay held.
    EXPECT_FALSE(camera->captureDevice()->isLockedForConfiguration());

    camera->setPhotoCameraPosition(CaptureDevicePosition::Front);
    // The front camera has no flash, so the request is ignored as a whole: the view keeps Auto
    // from the back camera, and the device stays at Off.
    camera->setFlashMode(CaptureFlashMode::On);
    EXPECT_EQ(camera->flashMode(), CaptureFlashMode::Auto);
    EXPECT_EQ(camera->captureDevice()->flashMode(), CaptureFlashMode::Off);
    // The switch is still swapping the input. Waiting for it ends the test with no work left that
    // touches this camera view.
    kittest::waitUntil([&] { return camera->deviceInput() == camera->captureDevice(); });
}

TEST_F(PickerControls, APhotoIsTurnedForTheWayTheDeviceIsHeld) {
    using View = KVBImagePickerPhotoCameraOutputView;
    // Held upright needs a quarter turn, and the landscape sides need none or a half turn. Lying
    // flat and unknown are treated like upright, as they don't say which way is up.
    const struct {
        DeviceOrientation held;
        ImageOrientation expected;
    } table[] = {
        {DeviceOrientation::Portrait, ImageOrientation::Right},
        {DeviceOrientation::PortraitUpsideDown, ImageOrientation::Left},
        {DeviceOrientation::LandscapeLeft, ImageOrientation::Up},
        {DeviceOrientation::LandscapeRight, ImageOrientation::Down},
        {DeviceOrientation::FaceUp, ImageOrientation::Right},
        {DeviceOrientation::FaceDown, ImageOrientation::Right},
        {DeviceOrientation::Unknown, ImageOrientation::Right},
    };
    // The number of the position is printed with a failure, since the rows share one assertion.
    for (const auto& row : table)
        EXPECT_EQ(View::imageOrientationWithDeviceOrientation(row.held), row.expected)
            << static_cast<int>(row.held);

    // Only the orientation of the result is read, so a plain picture will do.
    const auto picture = kittest::plainPicture(64, 48);
    // The front camera sees the landscape sides mirrored.
    EXPECT_EQ(
        View::rotatedImage(picture, DeviceOrientation::LandscapeLeft, CaptureDevicePosition::Front)
            .orientation(),
        ImageOrientation::Down);
    EXPECT_EQ(
        View::rotatedImage(picture, DeviceOrientation::LandscapeRight, CaptureDevicePosition::Front)
            .orientation(),
        ImageOrientation::Up);
    // Mirroring swaps left and right only, so an upright device gives the same answer for both
    // cameras.
    EXPECT_EQ(View::rotatedImage(picture, DeviceOrientation::Portrait, CaptureDevicePosition::Front)
                  .orientation(),
              ImageOrientation::Right);
}

TEST_F(PickerControls, TakingAPhotoPausesThePreviewAndHandsOverTheUprightPicture) {
    auto camera = std::make_shared<KVBImagePickerPhotoCameraOutputView>();
    camera->startSession();
    // The completion writes here by reference, so the test must not leave before the answer has
    // arrived.
    CaptureResult result;
    camera->takePhotoWithCompletionBlock([&](auto image, auto error) {
        result = {true, image, std::nullopt, error};
    });
    // The preview is held still from the call until the answer, and runs again when the completion
    // has been called.
    EXPECT_FALSE(camera->previewLayer()->isConnectionEnabled());
    kittest::waitUntil([&] { return result.arrived; });
    EXPECT_TRUE(camera->previewLayer()->isConnectionEnabled());
    ASSERT_TRUE(result.image.has_value());
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.image->orientation(), ImageOrientation::Right);
    // Orientation Right is a quarter turn, so the size reads with its sides swapped: 48 x 64 for a
    // picture 64 wide and 48 high.
    EXPECT_EQ(result.image->size(), (platform::Size{48, 64}));
}

TEST_F(PickerControls, AResizedPhotoHasItsShorterSideAtTheLength) {
    auto camera = std::make_shared<KVBImagePickerPhotoCameraOutputView>();
    camera->startSession();
    CaptureResult result;
    camera->takeResizedPhotoWithMinDimensionCompletionBlock(
        24, [&](auto image, auto resized, auto error) {
            result = {true, image, resized, error};
        });
    kittest::waitUntil([&] { return result.arrived; });
    ASSERT_TRUE(result.image.has_value());
    ASSERT_TRUE(result.resized.has_value());
    // The upright photo is 48 x 64. Bringing its shorter side to 24 halves both, which gives 24 x
    // 32.
    EXPECT_EQ(result.resized->size(), (platform::Size{24, 32}));
    // The small copy is already turned upright, so it needs no orientation of its own, unlike the
    // photo it was made from.
    EXPECT_EQ(result.resized->orientation(), ImageOrientation::Up);
    EXPECT_TRUE(camera->previewLayer()->isConnectionEnabled());
}

TEST_F(PickerControls, AFailedCapturePassesNoImage) {
    auto camera = std::make_shared<KVBImagePickerPhotoCameraOutputView>();
    camera->startSession();
    // The failure applies to the next capture only, which is why it is set again before the
    // resized one.
    platform::Camera::shared().failNextCapture({"Capture", -11801, {}});
    CaptureResult plain;
    camera->takePhotoWithCompletionBlock([&](auto image, auto error) {
        plain = {true, image, std::nullopt, error};
    });
    kittest::waitUntil([&] { return plain.arrived; });
    // No image comes with the error, and the error keeps the code it was given.
    EXPECT_FALSE(plain.image.has_value());
    ASSERT_TRUE(plain.error.has_value());
    EXPECT_EQ(plain.error->code, -11801);

    platform::Camera::shared().failNextCapture({"Capture", -11801, {}});
    CaptureResult resized;
    camera->takeResizedPhotoWithMinDimensionCompletionBlock(
        24, [&](auto image, auto small, auto error) {
            resized = {true, image, small, error};
        });
    kittest::waitUntil([&] { return resized.arrived; });
    // Neither the full picture nor the small one is handed over; a failure must not leave half a
    // result.
    EXPECT_FALSE(resized.image.has_value());
    EXPECT_FALSE(resized.resized.has_value());
    EXPECT_TRUE(resized.error.has_value());
    // The preview has to run again after a failure too, or the view would stay frozen.
    EXPECT_TRUE(camera->previewLayer()->isConnectionEnabled());

    // Without a session there is nothing to capture from.
    auto idle = std::make_shared<KVBImagePickerPhotoCameraOutputView>();
    CaptureResult none;
    idle->captureStillImageWithCompletionBlock([&](auto image, auto error) {
        none = {true, image, std::nullopt, error};
    });
    // Checked without waiting: with no session the completion is called, with an error, before the
    // method returns.
    EXPECT_TRUE(none.arrived);
    EXPECT_FALSE(none.image.has_value());
    EXPECT_TRUE(none.error.has_value());
}

TEST_F(PickerControls, CameraAccessIsAnsweredOnTheMainQueue) {
    platform::Camera::shared().reset();
    // The answer is set before the request, since the request is what brings up the prompt.
    platform::Camera::shared().setPromptAnswer(platform::MediaAuthorizationStatus::Denied);
    // Optional so that "not answered yet" and "refused" differ: the wait ends on either answer,
    // and the value is checked after it.
    std::optional<bool> granted;
    KVBImagePickerPhotoCameraOutputView::requestAccessWithCompletionBlock(
        [&](bool answer) { granted = answer; });
    kittest::waitUntil([&] { return granted.has_value(); });
    EXPECT_FALSE(*granted);
}

TEST_F(PickerControls, TheInfoViewCentresItsContentAboveTheOffset) {
    auto info = std::make_shared<ImagePickerInfoView>();
    info->setTitle("App does not have access to your camera.");
    info->setFrame({0, 0, 320, 568});
    // A negative offset lifts the content. The title and the button hang below the image, so they
    // move with it.
    info->setVerticalContentOffset(-44);
    info->layoutIfNeeded();
    EXPECT_EQ(info->titleLabel()->text(), "App does not have access to your camera.");
    EXPECT_DOUBLE_EQ(info->imageView()->center().x, 160);
    // Half the height is 568 / 2 = 284. The image's centre lies 36 above that and is raised by the
    // offset of 44, which gives 204.
    EXPECT_DOUBLE_EQ(info->imageView()->center().y, 284 - 36 - 44);
    // Title and button are stacked beneath the image with 16 points between neighbours, so a
    // taller title pushes the button down.
    EXPECT_DOUBLE_EQ(info->titleLabel()->frame().minY(), info->imageView()->frame().maxY() + 16);
    EXPECT_NEAR(info->titleLabel()->frame().midX(), 160, 1e-9);
    EXPECT_DOUBLE_EQ(info->subtitleButton()->frame().minY(),
                     info->titleLabel()->frame().maxY() + 16);
    const auto subtitle =
        info->subtitleButton()->attributedTitleForState(platform::ControlState::Normal);
    ASSERT_TRUE(subtitle.has_value());
    // The line break is part of the text and is compared with it.
    EXPECT_EQ(subtitle->string(), "You can enable access\nin Settings");

    // Called directly, without a touch. The application records the address it was asked to open,
    // and the last one must be that of the settings.
    info->subtitleButtonPressed();
    const auto& asked = platform::Application::shared()->requestedURLs();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().absoluteString(), platform::UIApplicationOpenSettingsURLString);
}

TEST_F(PickerControls, TheNewestAssetOfAKindIsTheLastByCreationDate) {
    using namespace PHAssetKVBImagePickerAdditions;
    // An empty library gives null, so callers have to check the result before using it.
    EXPECT_EQ(kvb_imagepicker_lastAssetWithType(platform::PhotoAssetMediaType::Image), nullptr);
    auto& library = platform::PhotoLibrary::shared();
    // The newest photo is added first so that the order of adding can't give the right answer by
    // chance. The video has a later date, 40 against 30, and must be passed over for its kind.
    auto newest = kittest::libraryPhoto("newest", 30);
    library.addAsset(newest);
    library.addAsset(kittest::libraryPhoto("older", 10));
    library.addAsset(
        kittest::libraryPhoto("video", 40, 40, 30, platform::PhotoAssetMediaType::Video));
    EXPECT_EQ(kvb_imagepicker_lastAssetWithType(platform::PhotoAssetMediaType::Image), newest);

    std::optional<platform::Image> image;
    bool called = false;
    kvb_imagepicker_requestLastImageWithSizeContentModeResultHandler(
        {20, 20}, platform::ImageContentMode::AspectFill, [&](auto result) {
            called = true;
            image = result;
        });
    // The handler hasn't run when the call returns; it comes later, and both variables must live
    // until then.
    EXPECT_FALSE(called);
    kittest::waitUntil([&] { return called; });
    ASSERT_TRUE(image.has_value());
}

TEST_F(PickerControls, WithoutPhotosTheLastImageRequestAnswersNothingAtOnce) {
    bool called = false;
    // Starts with a picture on purpose: it has to be overwritten, which proves that the handler
    // was given an empty image.
    std::optional<platform::Image> image = kittest::plainPicture(1, 1);
    PHAssetKVBImagePickerAdditions::
        kvb_imagepicker_requestLastImageWithSizeContentModeResultHandler(
            {20, 20}, platform::ImageContentMode::AspectFill, [&](auto result) {
                called = true;
                image = result;
            });
    // No waiting here: without a photo the handler runs inside the call, unlike the request that
    // finds one. Callers must cope with both.
    EXPECT_TRUE(called);
    EXPECT_FALSE(image.has_value());
}

TEST_F(PickerControls, AnAlbumCountsItsEstimateElseItsPhotos) {
    using namespace PHAssetCollectionKVBImagePickerAdditions;
    auto& library = platform::PhotoLibrary::shared();
    auto album = library.addAlbum("Trips");
    library.addAsset(kittest::libraryPhoto("a", 1), {album});
    library.addAsset(kittest::libraryPhoto("b", 2), {album});
    library.addAsset(kittest::libraryPhoto("v", 3, 40, 30, platform::PhotoAssetMediaType::Video),
                     {album});
    // The album holds three assets, but the video isn't counted.
    EXPECT_EQ(assetCount(album), 2u);
    album->setEstimatedAssetCount(7);
    // Once an estimate is set it is taken as it is, even though only two photos can be counted.
    EXPECT_EQ(assetCount(album), 7u);
    EXPECT_EQ(assetCount(nullptr), 0u);

    EXPECT_FALSE(cachedThumbnail(album).has_value());
    setCachedThumbnail(album, kittest::plainPicture(8, 8));
    EXPECT_TRUE(cachedThumbnail(album).has_value());
    // Storing an empty value removes the thumbnail.
    setCachedThumbnail(album, std::nullopt);
    EXPECT_FALSE(cachedThumbnail(album).has_value());
}

TEST_F(PickerControls, TheContainerLaysPagesSideBySideAndMovesSilentlyInCode) {
    auto container = std::make_shared<ImagePickerPhotoViewsContainer>();
    auto catcher = std::make_shared<PageCatcher>();
    container->setDelegate(catcher);
    auto first = std::make_shared<platform::View>();
    auto second = std::make_shared<platform::View>();
    // The pages are added before the container has a size; the layout pass below gives them
    // theirs.
    container->setViews({first, second});
    container->setFrame({0, 0, 320, 400});
    container->layoutIfNeeded();
    EXPECT_EQ(first->frame(), (Rect{0, 0, 320, 400}));
    EXPECT_EQ(second->frame(), (Rect{320, 0, 320, 400}));
    // Two pages of 320 make 640 points. The scroll view's own scrolling is off, so the container
    // has to move the pages itself when a finger pans.
    EXPECT_EQ(container->scrollView()->contentSize(), (platform::Size{640, 400}));
    EXPECT_FALSE(container->scrollView()->isScrollEnabled());

    container->setSelectedIndex(1);
    EXPECT_DOUBLE_EQ(container->scrollView()->contentOffset().x, 320);
    // Neither the move nor the repeated index is reported, because both come from code.
    container->setSelectedIndex(1);
    EXPECT_TRUE(catcher->indexes.empty());

    // New pages replace the old ones and leave the place as it was.
    auto third = std::make_shared<platform::View>();
    container->setViews({third});
    EXPECT_EQ(first->superview(), nullptr);
    // The index stays 1 although just one page is left. Replacing the pages doesn't correct it, so
    // whoever sets fewer pages must set the index too.
    EXPECT_EQ(container->selectedIndex(), 1u);
}

namespace {

// A two-page container 320 points wide in a window, on page `start`.
struct ContainerScene {
    // The page is chosen last: its offset is the index times the width, and the width is known
    // only after the layout. Setting it in code adds nothing to the catcher's list.
    explicit ContainerScene(uint64_t start = 0) {
        container->setDelegate(catcher);
        container->setViews(
            {std::make_shared<platform::View>(), std::make_shared<platform::View>()});
        container->setFrame({0, 0, 320, 400});
        screen.root->addSubview(container);
        screen.window->layoutIfNeeded();
        container->setSelectedIndex(start);
    }
    double offset() const { return container->scrollView()->contentOffset().x; }
    // Drags from the middle of the container by `dx` and lifts with the given speed. Negative
    // values move the finger left, towards the next page.
    void pan(double dx, double velocity = 0) {
        finger.pan({160, 200}, {160 + dx, 200}, {velocity, 0});
    }

    kittest::ScreenWindow screen;
    std::shared_ptr<ImagePickerPhotoViewsContainer> container =
        std::make_shared<ImagePickerPhotoViewsContainer>();
    std::shared_ptr<PageCatcher> catcher = std::make_shared<PageCatcher>();
    platform::TouchSynthesizer finger;
};

} // namespace

TEST_F(PickerControls, ASlowReleaseSettlesOnTheNearestPageAndReportsAtLift) {
    ContainerScene halfway;
    // Half of 320 is 160, so this drag ends exactly between the pages, and the tie goes to the
    // next one.
    halfway.pan(-160);
    EXPECT_DOUBLE_EQ(halfway.offset(), 320);
    EXPECT_EQ(halfway.catcher->indexes, std::vector<uint64_t>{1});
    // The report has already come at the lift; running the queue shows that no second one follows.
    kittest::drainMainQueue();
    EXPECT_EQ(halfway.catcher->indexes, std::vector<uint64_t>{1});

    ContainerScene short_;
    // 100 points are less than half a page, so the container goes back to page 0, and returning to
    // the selected page isn't reported.
    short_.pan(-100);
    EXPECT_DOUBLE_EQ(short_.offset(), 0);
    EXPECT_TRUE(short_.catcher->indexes.empty());
}

TEST_F(PickerControls, AFlickGoesToTheNextPageThatWay) {
    ContainerScene left;
    // 30 points alone would fall back to page 0. The speed at the lift decides here, and its sign
    // gives the direction.
    left.pan(-30, -200);
    EXPECT_DOUBLE_EQ(left.offset(), 320);
    EXPECT_EQ(left.catcher->indexes, std::vector<uint64_t>{1});

    // The same from page 1: the offset is 290, nearest to page 1, yet the flick to the right goes
    // back to page 0.
    ContainerScene right(1);
    right.pan(30, 200);
    EXPECT_DOUBLE_EQ(right.offset(), 0);
    EXPECT_EQ(right.catcher->indexes, std::vector<uint64_t>{0});
}

TEST_F(PickerControls, APanPastEitherEndHoldsThere) {
    ContainerScene before;
    // There is no page before the first, so the offset is held at 0 and nothing is reported.
    before.pan(50);
    EXPECT_DOUBLE_EQ(before.offset(), 0);
    EXPECT_TRUE(before.catcher->indexes.empty());

    ContainerScene beyond;
    // 400 points would pass the end at 320. The offset is held there, which is page 1, and that
    // change is reported.
    beyond.pan(-400);
    EXPECT_DOUBLE_EQ(beyond.offset(), 320);
    EXPECT_EQ(beyond.catcher->indexes, std::vector<uint64_t>{1});
}

TEST_F(PickerControls, ACancelledPanLeavesThePagesWhereTheFingerWas) {
    ContainerScene scene;
    scene.finger.touchDown({160, 200});
    scene.finger.touchMove({140, 200});
    scene.finger.touchMove({60, 200});
    // The finger went from 160 to 60, so the pages follow by 100 points, counted from where it
    // touched down.
    EXPECT_DOUBLE_EQ(scene.offset(), 100);
    scene.finger.touchCancel();
    // The queue is run before the second look, in case a settling move had been left for later.
    kittest::drainMainQueue();
    EXPECT_DOUBLE_EQ(scene.offset(), 100);
    EXPECT_TRUE(scene.catcher->indexes.empty());
    // A cancelled pan chooses no page, so the index stays 0 although the offset lies between two
    // pages.
    EXPECT_EQ(scene.container->selectedIndex(), 0u);
}

TEST_F(PickerControls, TwoTabsShareTheBarAndTheFirstIsSelected) {
    auto bar = std::make_shared<ImagePickerTabBar>();
    ImagePickerTabBarItem library;
    library.title = "Library";
    library.normalTitleColor = platform::Color::fromWhite(1.0 / 3, 0.3);
    library.selectedTitleColor = platform::Color::fromWhite(1.0 / 3);
    // A copy, so both tabs share their colours and differ only in the title.
    ImagePickerTabBarItem camera = library;
    camera.title = "Camera";
    bar->setItems({library, camera});
    bar->setFrame({0, 0, 320, 44});
    bar->layoutIfNeeded();

    // The bar holds the two buttons and nothing else, and they divide its width evenly: 320 / 2 =
    // 160.
    ASSERT_EQ(bar->subviews().size(), 2u);
    auto first = bar->buttonAtIndex(0);
    auto second = bar->buttonAtIndex(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->frame(), (Rect{0, 0, 160, 44}));
    EXPECT_EQ(second->frame(), (Rect{160, 0, 160, 44}));
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
    EXPECT_EQ(second->titleForState(platform::ControlState::Normal), "Camera");
    EXPECT_EQ(first->currentTitleColor(), library.selectedTitleColor);
    EXPECT_EQ(second->currentTitleColor(), library.normalTitleColor);
    // While it is pressed, a tab that isn't selected already shows the selected colour.
    EXPECT_EQ(second->titleColorForState(platform::ControlState::Highlighted),
              library.selectedTitleColor);
    // An index past the last tab gives null instead of failing.
    EXPECT_EQ(bar->buttonAtIndex(2), nullptr);
}

TEST_F(PickerControls, APressReportsEvenTheSelectedTabButCodeReportsNothing) {
    auto bar = std::make_shared<ImagePickerTabBar>();
    auto catcher = std::make_shared<TabCatcher>();
    bar->setDelegate(catcher);
    ImagePickerTabBarItem item;
    item.title = "Library";
    // Two equal items will do, as the tabs are told apart by index. The bar gets no frame, since
    // the presses are sent straight to the buttons.
    bar->setItems({item, item});

    bar->buttonAtIndex(1)->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(bar->selectedIndex(), 1u);
    EXPECT_TRUE(bar->buttonAtIndex(1)->isSelected());
    EXPECT_FALSE(bar->buttonAtIndex(0)->isSelected());
    // The tab is already selected, yet the press is reported again, so a delegate must expect the
    // same index twice in a row.
    bar->buttonAtIndex(1)->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(catcher->indexes, (std::vector<uint64_t>{1, 1}));

    bar->setSelectedIndex(0);
    // Still two reports: a choice made in code changes the selection without telling the delegate.
    EXPECT_EQ(catcher->indexes.size(), 2u);
    // An index without a button selects none.
    bar->setSelectedIndex(5);
    EXPECT_FALSE(bar->buttonAtIndex(0)->isSelected());
    EXPECT_FALSE(bar->buttonAtIndex(1)->isSelected());
}

TEST_F(PickerControls, ASingleTabKeepsItsWidthAndNoTabsLeaveTheBarEmpty) {
    auto bar = std::make_shared<ImagePickerTabBar>();
    ImagePickerTabBarItem item;
    item.title = "Library";
    bar->setItems({item});
    bar->setFrame({0, 0, 320, 44});
    bar->layoutIfNeeded();
    auto only = bar->buttonAtIndex(0);
    ASSERT_NE(only, nullptr);
    EXPECT_DOUBLE_EQ(only->frame().minX(), 0);
    EXPECT_DOUBLE_EQ(only->frame().height(), 44);
    // A tab on its own isn't stretched: it takes the width its title needs and starts at the left,
    // though its height still fills the bar.
    EXPECT_DOUBLE_EQ(only->frame().width(), only->sizeThatFits({320, 44}).width);
    EXPECT_LT(only->frame().width(), 320);

    // An empty list takes the old button away. Choosing an index and laying out must then work
    // without buttons; these last two calls have no result to compare and only need to return.
    bar->setItems({});
    EXPECT_TRUE(bar->subviews().empty());
    bar->setSelectedIndex(0);
    bar->layoutIfNeeded();
}
