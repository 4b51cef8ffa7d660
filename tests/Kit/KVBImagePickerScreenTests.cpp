/*
 * Drives an image picker and its camera page through their public methods and button events, then
 * checks the resulting frames, states, delegate calls and image sizes. Some tests build a camera
 * page alone, while those needing the whole flow create a `PickerScene`, which presents the picker
 * in a window and collects its results. Much of the work finishes later on the main queue, so a
 * test acts, waits with `waitUntil` or `drainMainQueue`, and only then asserts. The camera and
 * photo library are shared singletons, so anything a test needs from them has to be set up before
 * the page or scene that reads it.
 */
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerController.h"
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerControllerDelegate.h"
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerViewController.h"
#include "Kit/KVBImagePickerController/Classes/Views/InfoView/ImagePickerInfoView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerDropDownButton.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerMaskView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerPhotoCameraOutputView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraControlsView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraFlashButton.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/ImagePickerPhotoLibraryView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViewsContainer/ImagePickerPhotoViewsContainer.h"
#include "Kit/KVBImagePickerController/Classes/Views/TabBar/ImagePickerTabBar.h"
#include "Platform/Device/CaptureVideoPreviewLayer.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "tests/Kit/KVBImagePickerFixtures.h"
#include "tests/Kit/KitFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using platform::CaptureDevicePosition;
using platform::CaptureFlashMode;
using platform::PhotoLibrary;
using platform::Rect;
using CameraState = ImagePickerPhotoCameraViewState;

namespace {

using PickerScreen = kittest::PickerTest;

// Appends each callback to a vector instead of keeping the last value, so a test can check the
// number and order of calls. Comparing `info` with `{false}` therefore also proves there was
// exactly one call.
class CameraCatcher : public ImagePickerPhotoCameraViewDelegate {
public:
    void imagePickerPhotoViewInfoViewEnabled(ImagePickerPhotoViewAttributes&,
                                             bool enabled) override {
        info.push_back(enabled);
    }
    void imagePickerPhotoCameraViewStateChanged(ImagePickerPhotoCameraView&,
                                                CameraState state) override {
        states.push_back(state);
    }
    std::vector<bool> info;
    std::vector<CameraState> states;
};

// Both vectors grow together, so entry n of `senders` belongs to entry n of `images`. The sender
// is a raw pointer kept only to compare identity; it doesn't keep the controller alive.
class ResultCatcher : public KVBImagePickerControllerDelegate {
public:
    void imagePickerControllerDidSelectImage(KVBImagePickerViewController& controller,
                                             const platform::Image& image) override {
        senders.push_back(&controller);
        images.push_back(image);
    }
    std::vector<KVBImagePickerViewController*> senders;
    std::vector<platform::Image> images;
};

// Fires the control's TouchUpInside handlers directly, so a press doesn't depend on where the
// control lies or whether a layout has run.
void press(const std::shared_ptr<platform::Control>& control) {
    control->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
}

// A picker presented over a plain screen in a 320 x 568 window, the library holding a 300 x 200
// photo, camera and library readable.
class PickerScene {
public:
    // The members are already built when this body runs, so the picker exists before the photo is
    // added. That works because creating a picker doesn't load its screen's view, as the last test
    // checks. The photo, the window and the delegate must all be in place before the picker is
    // presented.
    PickerScene() {
        PhotoLibrary::shared().addAsset(kittest::libraryPhoto("photo", 10, 300, 200));
        window->setRootViewController(presenter);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        picker->setDelegate(results);
        presenter->presentViewController(picker, false);
        window->layoutIfNeeded();
    }
    // Runs queued blocks while the members still exist, since members are destroyed only after
    // this body ends. Without the drain, work queued by one test could run during the next.
    ~PickerScene() {
        window->setHidden(true);
        kittest::drainMainQueue();
    }
    PickerScene(const PickerScene&) = delete;
    PickerScene& operator=(const PickerScene&) = delete;

    std::shared_ptr<KVBImagePickerViewController> screen() { return picker->viewController(); }
    // Everything asked for at start has arrived and the library photo shows in the crop frame.
    void settle() {
        // Both conditions are needed: the library photo and the camera permission arrive
        // independently. The camera page shows its information until access is granted, so a scene
        // with a refused camera would never get past this wait.
        kittest::waitUntil([&] {
            return screen()->photoLibraryView()->image().has_value() &&
                   !screen()->photoCameraView()->infoViewEnabled();
        });
        // Runs what the awaited changes have queued in turn, then lays out again so that frames
        // and the crop area reflect the new photo.
        kittest::drainMainQueue();
        window->layoutIfNeeded();
    }
    // Null while the current page has nothing to deliver, so call `settle` or wait for the button
    // before sending its action.
    std::shared_ptr<platform::BarButtonItem> doneButton() {
        return screen()->navigationItem()->rightBarButtonItem();
    }
    // Waits for at least `count` results in total since the scene was made, not for new ones. It
    // can't notice a surplus result; a test that cares has to compare the whole list.
    void waitForResults(size_t count) {
        kittest::waitUntil([&] { return results->images.size() >= count; });
    }

    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(Rect{0, 0, 320, 568});
    std::shared_ptr<platform::ViewController> presenter =
        std::make_shared<platform::ViewController>();
    std::shared_ptr<KVBImagePickerController> picker = KVBImagePickerController::create();
    std::shared_ptr<ResultCatcher> results = std::make_shared<ResultCatcher>();
};

} // namespace

// The picture takes a square as wide as the page, 320 x 320, and the controls get the rest above
// the bottom inset: 568 - 320 - 44 = 204 points.
TEST_F(PickerScreen, TheCameraPageLaysOutItsPictureAboveTheControls) {
    auto page = ImagePickerPhotoCameraView::create();
    page->setFrame({0, 0, 320, 568});
    page->setBottomInset(44);
    page->layoutIfNeeded();
    EXPECT_EQ(page->cameraOutputView()->frame(), (Rect{0, 0, 320, 320}));
    EXPECT_EQ(page->cropView()->frame(), (Rect{0, 0, 320, 320}));
    EXPECT_EQ(page->maskView()->frame(), (Rect{0, 0, 320, 320}));
    EXPECT_EQ(page->controlsView()->frame(), (Rect{0, 320, 320, 204}));
    page->controlsView()->layoutIfNeeded();
    auto shutter = page->controlsView()->takePhotoButton();
    // The button is a square 10 points smaller than the 204-point height of the controls, and its
    // centre is the middle of that area: 320 / 2 = 160 and 204 / 2 = 102.
    EXPECT_EQ(shutter->bounds().size, (platform::Size{194, 194}));
    EXPECT_EQ(shutter->center(), (platform::Point{160, 102}));
    // The information covers the whole page, including the inset, so its content is shifted by the
    // negative inset instead.
    EXPECT_EQ(page->infoView()->frame(), (Rect{0, 0, 320, 568}));
    EXPECT_DOUBLE_EQ(page->infoView()->verticalContentOffset(), -44);
    EXPECT_EQ(page->title(), "Camera");
    auto title = std::dynamic_pointer_cast<platform::Label>(page->titleView());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Camera");
}

TEST_F(PickerScreen, TheCameraPageShowsItsInfoUntilAccessIsGranted) {
    auto& camera = platform::Camera::shared();
    camera.reset();
    auto page = ImagePickerPhotoCameraView::create();
    auto catcher = std::make_shared<CameraCatcher>();
    page->setDelegate(catcher);
    // Checked before any waiting, while the permission answer has not been delivered yet: the page
    // starts out with its information showing.
    EXPECT_TRUE(page->infoViewEnabled());
    EXPECT_EQ(page->infoView()->title(), "App does not have access to your camera.");
    kittest::waitUntil([&] { return !catcher->info.empty(); });
    EXPECT_EQ(catcher->info, std::vector<bool>{false});
    EXPECT_TRUE(page->infoView()->isHidden());

    camera.reset();
    // Set after the reset and before the second page is created, so that page meets the refusal
    // whenever it asks.
    camera.setPromptAnswer(platform::MediaAuthorizationStatus::Denied);
    auto refused = ImagePickerPhotoCameraView::create();
    auto told = std::make_shared<CameraCatcher>();
    refused->setDelegate(told);
    kittest::waitUntil([&] { return !told->info.empty(); });
    // A refusal is reported too, although the information was showing already. The delegate can
    // thus rely on one call for either answer.
    EXPECT_EQ(told->info, std::vector<bool>{true});
    EXPECT_FALSE(refused->infoView()->isHidden());
}

TEST_F(PickerScreen, TheCameraPageSwitchesCamerasAndCyclesTheFlash) {
    auto page = ImagePickerPhotoCameraView::create();
    auto output = page->cameraOutputView();
    auto controls = page->controlsView();
    EXPECT_TRUE(controls->flashEnabled());

    std::vector<CaptureFlashMode> modes;
    // Reads the mode after every press, so a press that changed nothing would show up as a
    // repeated entry. The third press closes the cycle at Off.
    for (int i = 0; i < 3; ++i) {
        press(controls->flashButton());
        modes.push_back(output->flashMode());
    }
    EXPECT_EQ(modes, (std::vector<CaptureFlashMode>{CaptureFlashMode::Auto, CaptureFlashMode::On,
                                                    CaptureFlashMode::Off}));

    press(controls->switchButton());
    EXPECT_EQ(output->photoCameraPosition(), CaptureDevicePosition::Front);
    // The flash control is disabled for the front camera and comes back with the rear one.
    EXPECT_FALSE(controls->flashEnabled());
    press(controls->switchButton());
    EXPECT_EQ(output->photoCameraPosition(), CaptureDevicePosition::Back);
    EXPECT_TRUE(controls->flashEnabled());
    // The position changes at once, but the device input follows later, so it has to be waited
    // for.
    kittest::waitUntil([&] { return output->deviceInput() == output->captureDevice(); });
}

TEST_F(PickerScreen, ThePhotoTakenShowsInTheCropFrameUntilRetaken) {
    auto page = ImagePickerPhotoCameraView::create();
    auto catcher = std::make_shared<CameraCatcher>();
    page->setDelegate(catcher);
    page->setFrame({0, 0, 320, 568});
    page->layoutIfNeeded();
    EXPECT_EQ(page->state(), CameraState::Capture);
    EXPECT_TRUE(page->cropView()->isHidden());

    bool answered = false;
    std::optional<platform::Image> before;
    // Without a photo the block still runs, with an empty optional, and does so before the call
    // returns: `answered` is checked right after it with no wait between. The separate flag tells
    // an empty answer from no answer.
    page->fetchOriginalImageWithCompletionBlock([&](auto image) {
        answered = true;
        before = image;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(before.has_value());

    press(page->controlsView()->takePhotoButton());
    // Capture is asynchronous; the page enters Preview only when the photo has arrived, and from
    // then on `image()` has a value.
    kittest::waitUntil([&] { return page->state() == CameraState::Preview; });
    ASSERT_TRUE(page->image().has_value());
    EXPECT_EQ(page->image()->size(), (platform::Size{48, 64}));
    EXPECT_FALSE(page->cropView()->isHidden());
    EXPECT_TRUE(page->cameraOutputView()->isHidden());
    EXPECT_EQ(page->controlsView()->controlsState(), CameraState::Preview);
    // The crop view has only just been shown, so a layout pass runs before its crop rectangle is
    // read.
    page->layoutIfNeeded();
    EXPECT_TRUE(page->cropRect().has_value());

    std::optional<platform::Image> taken;
    page->fetchOriginalImageWithCompletionBlock([&](auto image) { taken = image; });
    EXPECT_EQ(taken, page->image());

    press(page->controlsView()->retakeButton());
    EXPECT_EQ(page->state(), CameraState::Capture);
    EXPECT_FALSE(page->image().has_value());
    // Checks the last state and the number of Preview entries rather than the full list, so the
    // test holds even if Capture is reported more than once.
    EXPECT_EQ(catcher->states.back(), CameraState::Capture);
    EXPECT_EQ(std::count(catcher->states.begin(), catcher->states.end(), CameraState::Preview), 1);
}

TEST_F(PickerScreen, AFailedShotLeavesTheCameraRunning) {
    auto page = ImagePickerPhotoCameraView::create();
    // Has to be armed before the press, because it affects the next capture only.
    platform::Camera::shared().failNextCapture({"Capture", -11801, {}});
    press(page->controlsView()->takePhotoButton());
    kittest::waitUntil(
        [&] { return page->cameraOutputView()->previewLayer()->isConnectionEnabled(); });
    // Lets any late block run first, so a delayed switch to Preview would be caught by the checks
    // below.
    kittest::drainMainQueue();
    EXPECT_EQ(page->state(), CameraState::Capture);
    EXPECT_FALSE(page->image().has_value());
}

TEST_F(PickerScreen, ThePickerOpensOnTheLibraryWithoutDone) {
    PickerScene scene;
    auto screen = scene.screen();
    EXPECT_EQ(scene.picker->viewControllers(),
              std::vector<std::shared_ptr<platform::ViewController>>{screen});
    // Must be read before `settle`, since the button appears as soon as the library photo has
    // loaded.
    EXPECT_EQ(scene.doneButton(), nullptr);
    auto cancel = screen->navigationItem()->leftBarButtonItem();
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->image().has_value());
    EXPECT_EQ(cancel->image()->name(), "KVBImagePickerIconTopCancel");
    ASSERT_TRUE(screen->saveBarButtonItem()->image().has_value());
    EXPECT_EQ(screen->saveBarButtonItem()->image()->name(), "KVBImagePickerIconTopDone");
    EXPECT_EQ(screen->navigationItem()->titleView(),
              screen->photoLibraryView()->titleDropDownButton());
    EXPECT_EQ(screen->view()->backgroundColor(), platform::Color::whiteColor());

    EXPECT_EQ(screen->photoViewsContainer()->selectedIndex(), 0u);
    EXPECT_EQ(screen->photoViewsContainer()->views().size(), 2u);
    auto tabBar = screen->tabBar();
    ASSERT_EQ(tabBar->items().size(), 2u);
    EXPECT_EQ(tabBar->items()[0].title, "Library");
    EXPECT_EQ(tabBar->items()[1].title, "Camera");
    EXPECT_EQ(tabBar->items()[0].normalTitleColor, platform::Color::fromWhite(1.0 / 3, 0.3));
    EXPECT_EQ(tabBar->selectedIndex(), 0u);
    EXPECT_EQ(tabBar->backgroundColor(), platform::Color::fromWhite(2.0 / 3, 0.97));

    const Rect bounds = screen->view()->bounds();
    const double top = screen->topLayoutGuide().length;
    // The tab bar takes the bottom 44 points, yet the container keeps the full height and runs
    // beneath it. The pages learn about the covered part through `bottomInset`, which adds the top
    // guide: a guide of 20 would give 64.
    EXPECT_EQ(tabBar->frame(), (Rect{0, bounds.height() - 44, bounds.width(), 44}));
    EXPECT_EQ(screen->photoViewsContainer()->frame(),
              (Rect{0, 0, bounds.width(), bounds.height()}));
    EXPECT_DOUBLE_EQ(screen->photoLibraryView()->bottomInset(), 44 + top);
    EXPECT_DOUBLE_EQ(screen->photoCameraView()->bottomInset(), 44 + top);
    EXPECT_TRUE(screen->photoLibraryAlbumsViewContainer()->isHidden());
    // The last subview is drawn on top, so the album list can cover the pages and the tab bar when
    // its container is shown.
    EXPECT_EQ(screen->view()->subviews().back(), screen->photoLibraryAlbumsViewContainer());
    EXPECT_TRUE(screen->showMask());
    EXPECT_FALSE(screen->photoLibraryView()->maskView()->isHidden());

    // Done appears once the library page has its photo and no information.
    scene.settle();
    EXPECT_EQ(scene.doneButton(), screen->saveBarButtonItem());
}

TEST_F(PickerScreen, TheAlbumListSlidesDownOnceAndUpOnce) {
    PickerScene scene;
    scene.settle();
    auto screen = scene.screen();
    auto holder = screen->photoLibraryAlbumsViewContainer();

    screen->photoLibraryView()->titleDropDownButton()->onTap();
    auto list = screen->photoLibraryAlbumsView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->superview(), holder);
    EXPECT_FALSE(holder->isHidden());
    EXPECT_EQ(list->frame(), holder->bounds());
    EXPECT_DOUBLE_EQ(list->insets().top, screen->topLayoutGuide().length);

    // Showing the albums while they are open must keep the same list; a second one would fail this
    // pointer comparison.
    screen->showPhotoLibraryAlbums();
    EXPECT_EQ(screen->photoLibraryAlbumsView(), list);

    // Tapping the title again slides the list up.
    screen->photoLibraryView()->titleDropDownButton()->onTap();
    // The list's frame reaches its final place above the container at once, but its removal waits
    // for the main queue. Hence the drain before checking that it is gone.
    EXPECT_EQ(list->frame().maxY(), 0);
    kittest::drainMainQueue();
    EXPECT_EQ(screen->photoLibraryAlbumsView(), nullptr);
    EXPECT_EQ(list->superview(), nullptr);
    EXPECT_TRUE(holder->isHidden());
    // Hiding with no list open has to be harmless and leave the container hidden.
    screen->hidePhotoLibraryAlbums();
    EXPECT_TRUE(holder->isHidden());
}

TEST_F(PickerScreen, ChoosingAnAlbumSetsItOnTheLibraryPage) {
    auto trips = PhotoLibrary::shared().addAlbum("Trips");
    // The album is filled before the scene is built, so the picker finds it there from the start.
    PhotoLibrary::shared().addAsset(kittest::libraryPhoto("trip", 30, 80, 60), {trips});
    PickerScene scene;
    scene.settle();
    auto screen = scene.screen();
    auto title = screen->photoLibraryView()->titleDropDownButton();
    title->onTap();
    auto list = screen->photoLibraryAlbumsView();
    ASSERT_NE(list, nullptr);
    scene.window->layoutIfNeeded();
    ASSERT_EQ(list->albums().size(), 2u);

    // The list holds two albums and "Trips" is the second, hence row 1. Choosing it updates the
    // collection and title immediately, while the list itself goes away only after the queue has
    // run.
    ASSERT_TRUE(list->tableView()->tapRowAtIndexPath({0, 1}));
    EXPECT_EQ(screen->photoLibraryView()->assetCollection(), trips);
    EXPECT_FALSE(title->selected());
    EXPECT_EQ(title->label()->text(), "Trips");
    EXPECT_EQ(screen->navigationItem()->titleView(), title);
    kittest::drainMainQueue();
    EXPECT_EQ(screen->photoLibraryAlbumsView(), nullptr);
}

TEST_F(PickerScreen, CancelDismissesThePickerWithoutADelegateCall) {
    PickerScene scene;
    scene.settle();
    EXPECT_EQ(scene.presenter->presentedViewController(), scene.picker);
    scene.screen()->navigationItem()->leftBarButtonItem()->sendAction();
    // Dismissal completes later, so the test waits for the presenter to let go before checking
    // that no image was delivered.
    kittest::waitUntil([&] { return scene.presenter->presentedViewController() == nullptr; });
    EXPECT_TRUE(scene.results->images.empty());
}

TEST_F(PickerScreen, DoneCutsTheVisibleSquareAtTheFitWidth) {
    PickerScene scene;
    // Only the width counts: the 300 x 200 photo shows a 200 x 200 square, which is scaled to 100
    // x 100. The height of 7 is there to prove it has no influence.
    scene.picker->setFitSize({100, 7});
    scene.settle();
    scene.doneButton()->sendAction();
    scene.waitForResults(1);
    ASSERT_EQ(scene.results->images.size(), 1u);
    EXPECT_EQ(scene.results->senders.front(), scene.screen().get());
    const auto& image = scene.results->images.front();
    EXPECT_EQ(image.size(), (platform::Size{100, 100}));
    EXPECT_DOUBLE_EQ(image.scale(), 1);
    EXPECT_FALSE(scene.screen()->isProcessing());
    // The picker stays as it was; the client closes it.
    EXPECT_EQ(scene.presenter->presentedViewController(), scene.picker);
    EXPECT_EQ(scene.doneButton(), scene.screen()->saveBarButtonItem());
}

// A zoomed-in cut covers fewer of the photo's pixels than the fit width: it is scaled up to it,
// never left smaller.
TEST_F(PickerScreen, AZoomedCutIsStillFittedToTheFitSize) {
    PickerScene scene;
    scene.picker->setFitSize({640, 640});
    scene.settle();
    // Calls the processing step directly to choose the crop, given as fractions of the picture.
    // Here 0.5 of 200 is a 100 x 100 cut, which is enlarged to 640 x 640.
    scene.screen()->processOriginalImage(kittest::plainPicture(200, 200), {0.25, 0.25, 0.5, 0.5});
    scene.waitForResults(1);
    EXPECT_EQ(scene.results->images.front().size(), (platform::Size{640, 640}));

    // A cut of a wide photo keeps the crop frame's square shape.
    scene.screen()->processOriginalImage(kittest::plainPicture(300, 200), {0.1, 0, 0.5, 0.75});
    scene.waitForResults(2);
    EXPECT_EQ(scene.results->images.back().size(), (platform::Size{640, 640}));
}

TEST_F(PickerScreen, WithoutAFitSizeThePhotoKeepsItsResolution) {
    PickerScene scene;
    // A zero fit size means no scaling, so the result is the visible square at full resolution:
    // 200 x 200, limited by the photo's shorter side.
    EXPECT_EQ(scene.picker->fitSize(), (platform::Size{0, 0}));
    scene.settle();
    scene.doneButton()->sendAction();
    scene.waitForResults(1);
    EXPECT_EQ(scene.results->images.front().size(), (platform::Size{200, 200}));
}

TEST_F(PickerScreen, DoneIsIgnoredWhileItsPhotoIsBeingCut) {
    PickerScene scene;
    scene.picker->setFitSize({100, 100});
    scene.settle();
    scene.doneButton()->sendAction();
    // The second tap comes before the first cut is delivered. It looks the button up again, so the
    // button must also stay in the bar during processing.
    scene.doneButton()->sendAction();
    scene.waitForResults(1);

    // Once delivered, Done works again; a new fit size tells its result from a second cut of the
    // first tap, which would have been on its way already.
    scene.picker->setFitSize({40, 40});
    scene.doneButton()->sendAction();
    // Waits for the size rather than for two results, because an unwanted second 100 x 100 image
    // would satisfy a count of two too early.
    kittest::waitUntil([&] {
        return !scene.results->images.empty() &&
               scene.results->images.back().size() == platform::Size{40, 40};
    });
    std::vector<platform::Size> sizes;
    for (const auto& image : scene.results->images)
        sizes.push_back(image.size());
    // Compares the complete list, so a cut made for the ignored tap would appear as a third entry.
    EXPECT_EQ(sizes, (std::vector<platform::Size>{{100, 100}, {40, 40}}));
}

TEST_F(PickerScreen, TheCameraTabTakesAPhotoAndDoneFollowsIt) {
    PickerScene scene;
    scene.picker->setFitSize({24, 24});
    scene.settle();
    auto screen = scene.screen();
    press(screen->tabBar()->buttonAtIndex(1));
    EXPECT_EQ(screen->photoViewsContainer()->selectedIndex(), 1u);
    EXPECT_EQ(screen->navigationItem()->titleView(), screen->photoCameraView()->titleView());
    // Done belongs to the page in view: the library still has its photo, but the camera page has
    // none yet, so the button disappears.
    EXPECT_EQ(scene.doneButton(), nullptr);

    auto camera = screen->photoCameraView();
    press(camera->controlsView()->takePhotoButton());
    kittest::waitUntil([&] { return scene.doneButton() != nullptr; });
    // The crop frame appeared along with the photo and needs its layout before Done cuts by it.
    scene.window->layoutIfNeeded();
    scene.doneButton()->sendAction();
    scene.waitForResults(1);
    // The 48 x 64 portrait photo, scaled to 24 x 32 and cut to its visible square.
    EXPECT_EQ(scene.results->images.front().size(), (platform::Size{24, 24}));

    press(camera->controlsView()->retakeButton());
    // Retaking drops the photo, and the button goes with it in the same call.
    EXPECT_EQ(scene.doneButton(), nullptr);
}

TEST_F(PickerScreen, ThePickerPassesItsSettingsToItsScreen) {
    auto picker = KVBImagePickerController::create();
    auto screen = picker->viewController();
    EXPECT_EQ(picker->viewController(), screen);
    // Neither asking for the screen nor changing its settings may load its view; the same check is
    // repeated after the setters.
    EXPECT_FALSE(screen->isViewLoaded());
    picker->setFitSize({640, 640});
    EXPECT_EQ(screen->imageSize(), (platform::Size{640, 640}));
    EXPECT_TRUE(picker->shouldShowMask());
    picker->setShouldShowMask(false);
    EXPECT_FALSE(screen->showMask());
    EXPECT_FALSE(screen->isViewLoaded());

    auto delegate = std::make_shared<ResultCatcher>();
    picker->setDelegate(delegate);
    EXPECT_EQ(picker->delegate(), delegate);
    EXPECT_EQ(screen->delegate(), delegate);
    // The qualified call reaches the base class's own accessor, which the picker's `delegate()`
    // hides, and shows that one setter fills both.
    EXPECT_EQ(picker->NavigationController::delegate(), delegate);

    // Asking for the view loads it, and the mask setting stored earlier must then reach both
    // pages. After that, `setShowMask` has to act on the loaded pages directly.
    screen->view();
    EXPECT_TRUE(screen->photoLibraryView()->maskView()->isHidden());
    EXPECT_TRUE(screen->photoCameraView()->maskView()->isHidden());
    screen->setShowMask(true);
    EXPECT_FALSE(screen->photoLibraryView()->maskView()->isHidden());
    EXPECT_FALSE(screen->photoCameraView()->maskView()->isHidden());
}
