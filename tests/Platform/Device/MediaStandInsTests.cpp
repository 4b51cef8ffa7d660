/*
 * Runs the photo library, image manager, camera, capture session and device through their public
 * calls and checks what comes back. The library and camera are shared instances, so a fixture
 * resets both before and after each test, and a test then sets up its own assets, permission or
 * prompt answer. Results that come through callbacks are awaited in two ways: a promise's future
 * blocks the test thread, while runMainLoopUntil turns the main loop until a condition holds.
 * Change observers record what happened to a fetch taken earlier, so the order of fetching,
 * registering and changing decides which indexes are expected.
 */
#include "Platform/Device/Camera.h"
#include "Platform/Device/CaptureSession.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/ImageManager.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Device/PhotoLibraryChange.h"
#include "Platform/Device/PhotoLibraryChangeObserver.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

using platform::MediaAuthorizationStatus;
using platform::PhotoAsset;
using platform::PhotoAssetMediaType;
using platform::PhotoFetchOptions;
using platform::PhotoLibrary;

namespace {

// The creation date is a fixed base plus secondsAfter, so a larger offset means a newer asset and
// the sort order is known in advance.
std::shared_ptr<PhotoAsset> photo(const std::string& id, int secondsAfter, int width = 40,
                                  int height = 30,
                                  PhotoAssetMediaType type = PhotoAssetMediaType::Image) {
    // Four bytes per pixel, so the default 40 by 30 photo needs 4800. The buffer has to agree with
    // the width and height passed to withPixels below.
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 200);
    return std::make_shared<PhotoAsset>(
        id, type, QVDate(std::chrono::seconds(1'700'000'000 + secondsAfter)),
        *platform::Image::withPixels(width, height, std::move(rgba)));
}

// Keeps what each change did to the watched fetch.
class ChangeCatcher : public platform::PhotoLibraryChangeObserver {
public:
    // The fetch passed in is the baseline for all later comparisons; it is not replaced as changes
    // arrive.
    explicit ChangeCatcher(platform::PhotoAssetFetchResult watched)
        : watched_(std::move(watched)) {}

    void photoLibraryDidChange(const platform::PhotoLibraryChange& change) override {
        std::lock_guard lock(mutex_);
        // Stores one entry per change, even when the details are empty, so positions in seen_
        // follow the order of the changes.
        seen_.push_back(change.changeDetailsForFetchResult(watched_));
    }
    // Waits (bounded) until `count` changes have arrived.
    std::vector<std::optional<platform::PhotoFetchResultChangeDetails>> waitFor(size_t count) {
        // The lock is taken afresh for each check and dropped in between; holding it across the
        // wait would keep photoLibraryDidChange from adding the entry being waited for.
        qvtest::runMainLoopUntil([&] {
            std::lock_guard lock(mutex_);
            return seen_.size() >= count;
        });
        // Returns a copy made under the lock, counted from the first change ever seen: after
        // waitFor(2), index 1 is the second change.
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    platform::PhotoAssetFetchResult watched_;
    std::mutex mutex_;
    std::vector<std::optional<platform::PhotoFetchResultChangeDetails>> seen_;
};

class MediaTest : public testing::Test {
protected:
    // Resetting on the way in clears what earlier code left in the shared instances; the
    // destructor does the same for whatever runs next.
    MediaTest() {
        PhotoLibrary::shared().reset();
        platform::Camera::shared().reset();
    }
    ~MediaTest() override {
        PhotoLibrary::shared().reset();
        platform::Camera::shared().reset();
    }
};

} // namespace

TEST_F(MediaTest, FetchesNeedPermissionAndFilterAndSortAsAsked) {
    auto& library = PhotoLibrary::shared();
    auto trip = library.addAlbum("Trip");
    library.addAsset(photo("old", 1), {trip});
    library.addAsset(photo("clip", 2, 40, 30, PhotoAssetMediaType::Video), {trip});
    library.addAsset(photo("new", 3));
    // Three assets are stored, but permission has not been given yet, so the fetch comes back
    // empty rather than failing. The album list below behaves the same way.
    EXPECT_EQ(library.fetchAssets({}).count(), 0u);
    EXPECT_TRUE(library
                    .fetchAssetCollections(platform::PhotoAssetCollectionType::Album,
                                           platform::PhotoAssetCollectionSubtype::Any)
                    .empty());

    // get() blocks this thread without turning the main loop, so the answer must not depend on the
    // loop running.
    std::promise<MediaAuthorizationStatus> answered;
    library.requestAuthorization([&](MediaAuthorizationStatus s) { answered.set_value(s); });
    EXPECT_EQ(answered.get_future().get(), MediaAuthorizationStatus::Authorized);

    // Of the three assets the video is filtered out, leaving "new" at +3 seconds ahead of "old" at
    // +1. "new" was added to no album, yet the camera roll still holds it.
    const PhotoFetchOptions newestImages{PhotoAssetMediaType::Image,
                                         PhotoFetchOptions::Sort::CreationDateDescending};
    const auto roll = library.fetchAssetsInAssetCollection(library.cameraRoll(), newestImages);
    ASSERT_EQ(roll.count(), 2u);
    EXPECT_EQ(roll.firstObject()->localIdentifier(), "new");
    // Default options filter nothing by type, so the album yields both its photo and its video.
    EXPECT_EQ(library.fetchAssetsInAssetCollection(trip, {}).count(), 2u);
    EXPECT_EQ(
        library
            .fetchAssetCollections(platform::PhotoAssetCollectionType::SmartAlbum,
                                   platform::PhotoAssetCollectionSubtype::SmartAlbumUserLibrary)
            .front(),
        library.cameraRoll());
}

TEST_F(MediaTest, AChangeTellsEachFetchWhatWasRemovedAndInserted) {
    auto& library = PhotoLibrary::shared();
    // Sets the permission directly, without a prompt. It has to come before the fetches below,
    // which would otherwise be empty.
    library.setAuthorizationStatus(MediaAuthorizationStatus::Authorized);
    auto first = photo("first", 1);
    auto second = photo("second", 2);
    library.addAsset(first);
    library.addAsset(second);
    // This fetch holds second at index 0 and first at index 1; the removal below is reported in
    // those positions.
    auto newestFirst = std::make_shared<ChangeCatcher>(library.fetchAssetsInAssetCollection(
        library.cameraRoll(), {std::nullopt, PhotoFetchOptions::Sort::CreationDateDescending}));
    auto emptyAlbum = std::make_shared<ChangeCatcher>(
        library.fetchAssetsInAssetCollection(library.addAlbum("Empty"), {}));
    // Registered after the assets and the album are in place, so the removal is the first change
    // the test expects to see.
    library.registerChangeObserver(newestFirst);
    library.registerChangeObserver(emptyAlbum);

    library.removeAsset(first);
    auto changes = newestFirst->waitFor(1);
    ASSERT_TRUE(changes[0].has_value());
    // Removed indexes count in the fetch before the change, where first stood at 1 behind the
    // newer second.
    EXPECT_EQ(changes[0]->removedIndexes, (std::set<int64_t>{1}));
    EXPECT_TRUE(changes[0]->insertedIndexes.empty());
    EXPECT_FALSE(changes[0]->hasMoves);
    EXPECT_EQ(changes[0]->fetchResultAfterChanges.count(), 1u);
    // The observer of the empty album is told of the change too, but gets no details because its
    // fetch was not affected.
    EXPECT_FALSE(emptyAlbum->waitFor(1)[0].has_value());

    library.addAsset(photo("third", 3));
    changes = newestFirst->waitFor(2);
    ASSERT_TRUE(changes[1].has_value());
    // Measured against the fetch as it was: the first is gone, the third is newest.
    EXPECT_EQ(changes[1]->insertedIndexes, (std::set<int64_t>{0}));
}

TEST_F(MediaTest, ImagesComeScaledDownToTheTargetOrWhole) {
    auto asset = photo("wide", 1, 400, 300);
    // For a 400 by 300 source and a 120 square, the ratios are 0.3 and 0.4. Fit takes the smaller,
    // giving 120 by 90; fill takes the larger, giving 160 by 120. An 800 square would need a ratio
    // of 2, but images are not enlarged, so the source size stays.
    struct Case {
        platform::Size target;
        platform::ImageContentMode mode;
        platform::Size expected;
    } cases[] = {
        {{120, 120}, platform::ImageContentMode::AspectFit, {120, 90}},
        {{120, 120}, platform::ImageContentMode::AspectFill, {160, 120}},
        {{800, 800}, platform::ImageContentMode::AspectFit, {400, 300}},
        {platform::ImageManager::kMaximumSize, platform::ImageContentMode::AspectFill, {400, 300}},
    };
    for (const Case& c : cases) {
        std::optional<platform::Image> image;
        // With synchronous set, the handler has run by the time the call returns, so image can be
        // checked at once.
        platform::ImageManager::defaultManager().requestImageForAsset(
            asset, c.target, c.mode, {.synchronous = true},
            [&](std::optional<platform::Image> result) { image = std::move(result); });
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->size(), c.expected);
    }
    // This image is made from a size alone, and the request answers with no image instead of
    // staying silent.
    auto blank = std::make_shared<PhotoAsset>("blank", PhotoAssetMediaType::Image, QVDate{},
                                              platform::Image::withPixelSize(10, 10));
    bool called = false;
    platform::ImageManager::defaultManager().requestImageForAsset(
        blank, {10, 10}, platform::ImageContentMode::AspectFit, {},
        [&](std::optional<platform::Image> result) {
            called = true;
            EXPECT_FALSE(result.has_value());
        });
    // Default options deliver later: the handler has not run when the request returns and needs
    // the main loop to turn.
    EXPECT_FALSE(called);
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return called; }));
}

TEST_F(MediaTest, TheCameraAsksOnceAndCapturesWhatItsInputSees) {
    auto& camera = platform::Camera::shared();
    camera.setPromptAnswer(MediaAuthorizationStatus::Denied);
    std::promise<bool> first;
    camera.requestAccess([&](bool granted) { first.set_value(granted); });
    EXPECT_FALSE(first.get_future().get());
    // The prompt would now grant access, but the first answer sticks, so the second request is
    // still refused.
    camera.setPromptAnswer(MediaAuthorizationStatus::Authorized);
    std::promise<bool> second;
    camera.requestAccess([&](bool granted) { second.set_value(granted); });
    EXPECT_FALSE(second.get_future().get());

    platform::CaptureSession session;
    auto back = camera.videoDevices().front();
    EXPECT_TRUE(back->hasFlash());
    ASSERT_TRUE(session.canAddInput(back));
    session.addInput(back);
    // One input is already attached, so the session turns down another.
    EXPECT_FALSE(session.canAddInput(camera.videoDevices().back()));
    std::promise<std::pair<bool, bool>> captured;
    session.captureStillImageAsynchronously([&](auto jpeg, auto error) {
        captured.set_value({jpeg.has_value(), error.has_value()});
    });
    EXPECT_EQ(captured.get_future().get(), (std::pair{true, false}));

    // Affects just the capture that follows: the handler then gets an error and no JPEG, the
    // reverse of the pair above.
    camera.failNextCapture({"AVFoundationErrorDomain", -11803, {}});
    std::promise<std::pair<bool, bool>> failed;
    session.captureStillImageAsynchronously([&](auto jpeg, auto error) {
        failed.set_value({jpeg.has_value(), error.has_value()});
    });
    EXPECT_EQ(failed.get_future().get(), (std::pair{false, true}));

    // Without the configuration lock the new mode is ignored and the flash stays Off.
    back->setFlashMode(platform::CaptureFlashMode::On);
    EXPECT_EQ(back->flashMode(), platform::CaptureFlashMode::Off);
    // The call returns an error if the lock was not obtained, so an empty result means success.
    ASSERT_FALSE(back->lockForConfiguration().has_value());
    back->setFlashMode(platform::CaptureFlashMode::Auto);
    back->unlockForConfiguration();
    EXPECT_EQ(back->flashMode(), platform::CaptureFlashMode::Auto);
}

TEST_F(MediaTest, TurningTheDevicePostsOnlyARealChange) {
    // Counted without turning the main loop, so the notification has to be posted inside
    // simulateOrientation itself.
    int posts = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        platform::UIDeviceOrientationDidChangeNotification, nullptr, [&](const auto&) { ++posts; });
    auto device = platform::Device::currentDevice();
    device->simulateOrientation(platform::DeviceOrientation::LandscapeLeft);
    // Repeating the current orientation posts nothing, which keeps the count at 1.
    device->simulateOrientation(platform::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(posts, 1);
    // The fixture does not reset the device, so the test turns it back itself, after the count has
    // been checked.
    device->simulateOrientation(platform::DeviceOrientation::Portrait);
}
