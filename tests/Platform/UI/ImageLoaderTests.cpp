/*
 * Loads pictures from a loopback server through ImageLoader and checks whether each answer came
 * from the network, memory or disk, or was an error. The fixture empties the default cache folder,
 * sets up the routes and makes a loader with a cache of its own. load starts a request whose
 * callback fills a shared Outcome, and loadAndWait runs the main loop until that callback has
 * come. The gate holds back slow.png, so a test can cancel or reuse a view while the download is
 * under way. The last test needs no server and works on an ImageCache with a small limit.
 */
#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/URLError.h"
#include "Platform/UI/ImageCache.h"
#include "Platform/UI/ImageCodec.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageLoaderOperation.h"
#include "Platform/UI/ImageLoaderTimingObservers.h"
#include "Platform/UI/ImageView.h"
#include "tests/support/BlackPNG.h"
#include "tests/support/Gzip.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using platform::FileManager;
using platform::Image;
using platform::ImageCache;
using platform::ImageCacheType;
using platform::ImageLoader;
using platform::ImageLoaderTiming;
using platform::ImageLoaderTimingObservers;
using platform::ImageView;
using platform::URL;
using qvtest::LoopbackServer;

namespace {

// A PNG of the given size, all one colour.
std::string png(int width, int height, uint8_t red) {
    platform::ImageCodec::Bitmap bitmap{width, height, {}};
    // Four bytes are added for each pixel, so a 3 x 2 picture gets 24. The encoder's result is
    // dereferenced unchecked, so both sides must be positive.
    for (int i = 0; i < width * height; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {red, 0, 0, 255});
    return *platform::ImageCodec::encodePNG(bitmap);
}

// What one load's callback reported. calls tells "not answered yet" from "answered with nothing",
// and shows whether a cancelled load was answered after all.
struct Outcome {
    int calls = 0;
    std::optional<Image> image;
    std::optional<QVError> error;
    ImageCacheType cacheType = ImageCacheType::None;
};

class ImageLoaderTest : public testing::Test {
protected:
    ImageLoaderTest() {
        // Members are initialised before this body runs, so the loader already exists, but nothing
        // has been loaded yet. Files left by an earlier test would otherwise answer as disk hits,
        // and the request counts would be wrong.
        std::filesystem::remove_all(directory);
        server.route("GET", "/red.png", {200, png(3, 2, 255), "image/png", {}, nullptr});
        server.route("GET", "/blue.png", {200, png(2, 2, 7), "image/png", {}, nullptr});
        server.route("GET", "/slow.png", {200, png(4, 4, 9), "image/png", {}, gate});
        server.route("GET", "/text", 200, "not a picture", "text/plain");
    }
    // Runs before the members are destroyed, so an answer still held for slow.png is let go while
    // the server exists, even when a failed ASSERT ended the test early.
    ~ImageLoaderTest() override { gate->open(); }

    // The path comes without its leading slash: "red.png" here is the route "/red.png".
    URL url(const std::string& path) { return *URL::parse(server.baseURL() + path); }

    std::shared_ptr<platform::ImageLoaderOperation> load(const URL& address,
                                                         const std::shared_ptr<Outcome>& outcome) {
        // The callback holds its own reference to the outcome, so an answer that comes after the
        // test has let go of it still writes to a live object.
        return loader->downloadImageWithURL(
            address, 0, [outcome](auto image, auto error, ImageCacheType cacheType, bool, auto&) {
                ++outcome->calls;
                outcome->image = std::move(image);
                outcome->error = std::move(error);
                outcome->cacheType = cacheType;
            });
    }

    std::shared_ptr<Outcome> loadAndWait(const URL& address) {
        auto outcome = std::make_shared<Outcome>();
        load(address, outcome);
        // A picture in memory has answered inside load, so calls is already 1 here. If the wait
        // fails, the test goes on with an outcome that has neither image nor error, which is why
        // callers assert before they dereference.
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return outcome->calls > 0; }));
        return outcome;
    }

    const std::filesystem::path directory = ImageCache::defaultDirectory();
    // Members are destroyed in reverse order: the loader goes first, while the gate and the server
    // it may still be talking to are there.
    LoopbackServer server;
    std::shared_ptr<LoopbackServer::Gate> gate = std::make_shared<LoopbackServer::Gate>();
    std::unique_ptr<ImageLoader> loader =
        std::make_unique<ImageLoader>(std::make_shared<ImageCache>());
};

TEST_F(ImageLoaderTest, DownloadsOnceThenAnswersFromMemoryAndDisk) {
    std::mutex mutex;
    std::vector<ImageLoaderTiming> timings;
    const auto token = ImageLoaderTimingObservers::shared().addObserver([&](const auto& timing) {
        std::lock_guard lock(mutex);
        timings.push_back(timing);
    });

    auto first = loadAndWait(url("red.png"));
    // The observer refers to the local mutex and vector, so it is removed before the first ASSERT,
    // which could leave the test and their scope. Later loads then add no timings either.
    ImageLoaderTimingObservers::shared().removeObserver(token);
    ASSERT_TRUE(first->image);
    EXPECT_EQ(first->image->pixelWidth(), 3);
    EXPECT_EQ(first->cacheType, ImageCacheType::None);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest()->header("accept"), "image/*,*/*;q=0.8");
    ASSERT_EQ(timings.size(), 1u);
    EXPECT_EQ(timings[0].url, url("red.png").absoluteString());
    EXPECT_EQ(timings[0].statusCode, 200);
    EXPECT_EQ(timings[0].bytesReceived, static_cast<int64_t>(png(3, 2, 255).size()));
    EXPECT_TRUE(timings[0].image);

    // From memory within the call, the same picture, no request.
    auto second = std::make_shared<Outcome>();
    // No main loop runs between this call and the checks, so calls can be 1 only if the callback
    // ran inside load.
    load(url("red.png"), second);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(second->cacheType, ImageCacheType::Memory);
    EXPECT_EQ(second->image, first->image);

    // A fresh loader finds the file under the digest of the URL.
    const std::string key = loader->cacheKeyForURL(url("red.png"));
    EXPECT_EQ(key.size(), 64u);
    EXPECT_TRUE(FileManager::exists(directory / key));
    // The new cache starts with nothing in memory, so the picture can come only from the file or
    // the network; the unchanged request count rules out the network.
    loader = std::make_unique<ImageLoader>(std::make_shared<ImageCache>());
    auto third = loadAndWait(url("red.png"));
    EXPECT_EQ(third->cacheType, ImageCacheType::Disk);
    EXPECT_EQ(third->image->pixelWidth(), 3);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ImageLoaderTest, RefusesOtherSchemesAndReportsBadAnswers) {
    for (const char* address :
         {"file:///etc/passwd", "ftp://127.0.0.1/a.png", "data:image/png,x"}) {
        auto outcome = loadAndWait(*URL::parse(address));
        ASSERT_TRUE(outcome->error) << address;
        EXPECT_TRUE(
            outcome->error->is(platform::kURLErrorDomain, platform::kURLErrorUnsupportedURL));
    }
    // Checked before the loads below, which do reach the server: a refused scheme must be reported
    // without any request.
    EXPECT_EQ(server.requestCount(), 0u);

    // No route has this path, so the server answers 404, and the status becomes the error's code
    // in a domain of its own.
    auto missing = loadAndWait(url("missing.png"));
    EXPECT_FALSE(missing->image);
    EXPECT_TRUE(missing->error->is(platform::kHTTPStatusErrorDomain, 404));
    auto text = loadAndWait(url("text"));
    EXPECT_TRUE(text->error->is(platform::kImageLoaderErrorDomain,
                                platform::kImageLoaderErrorBadImageData));
    // The answer was a 200, but its body is no picture. Were it kept on disk, later loads would
    // find it there instead of asking the server again.
    EXPECT_FALSE(FileManager::exists(directory / loader->cacheKeyForURL(url("text"))));
}

TEST_F(ImageLoaderTest, APictureHasABoundOfItsOwnAboveAJSONAnswers) {
    // Padding after the picture's end keeps it a picture while it grows.
    auto padded = [](size_t size) {
        std::string bytes = png(2, 2, 40);
        bytes.resize(size, '\0');
        // The zeros shrink to almost nothing under gzip, so little is sent while the unpacked body
        // has the full size. The bound must therefore hold for the unpacked bytes.
        LoopbackServer::Answer answer{
            200, qvtest::gzipped(bytes), "application/octet-stream", {}, nullptr};
        answer.headers["Content-Encoding"] = "gzip";
        return answer;
    };
    // Each body is one byte over a bound: the first exceeds what a JSON answer may have and must
    // still load, the second exceeds the picture's own bound and must fail.
    server.route("GET", "/large.png", padded(platform::HTTPRequest::kMaximumJSONResponseSize + 1));
    server.route("GET", "/huge.png", padded(platform::HTTPRequest::kMaximumImageResponseSize + 1));
    auto large = loadAndWait(url("large.png"));
    EXPECT_FALSE(large->error);
    ASSERT_TRUE(large->image);
    EXPECT_EQ(large->image->size().width, 2);
    auto huge = loadAndWait(url("huge.png"));
    EXPECT_FALSE(huge->image);
    ASSERT_TRUE(huge->error);
    EXPECT_TRUE(
        huge->error->is(platform::kURLErrorDomain, platform::kURLErrorDataLengthExceedsMaximum));
}

// Probe: four views load avatars of 16384 x 4096 pixels (8 KB each), and one of 4096 x 2048. The
// first kind once decoded to 256 MB in each view, too large for the memory cache, so every view
// kept a copy of its own. Now it gives no picture, and the other decodes shrunk within the cache's
// bound, kept once and shared.
TEST_F(ImageLoaderTest, AHugePictureNeverBecomesAHugeBitmap) {
    server.route("GET", "/bomb.png",
                 {200, qvtest::blackPNG(16384, 4096), "image/png", {}, nullptr});
    server.route("GET", "/large.png",
                 {200, qvtest::blackPNG(4096, 2048), "image/png", {}, nullptr});
    // The views come one after another, so each load begins after the previous one has failed, and
    // each must fail in the same way.
    for (int view = 0; view < 4; ++view) {
        auto bomb = loadAndWait(url("bomb.png"));
        EXPECT_FALSE(bomb->image);
        ASSERT_TRUE(bomb->error);
        // The download itself succeeds; the refusal comes from decoding, so the error is the same
        // as for a body that is no picture.
        EXPECT_TRUE(bomb->error->is(platform::kImageLoaderErrorDomain,
                                    platform::kImageLoaderErrorBadImageData));
    }
    auto large = loadAndWait(url("large.png"));
    ASSERT_TRUE(large->image);
    // Both sides are halved, so the bitmap takes 2048 x 1024 x 4 bytes, 8 MiB instead of 32.
    EXPECT_EQ(large->image->pixelWidth(), 2048);
    EXPECT_EQ(large->image->pixelHeight(), 1024);
    // Asks the memory cache directly, without a load that could fetch the picture again: an entry
    // here shows that the bitmap was not too large to be kept.
    const auto kept =
        loader->imageCache()->imageFromMemoryCacheForKey(loader->cacheKeyForURL(url("large.png")));
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, *large->image);
}

// The shared download stays under way until its last waiter is answered or gone.
TEST_F(ImageLoaderTest, ACancelledLoadNeverAnswersWhileOthersShareTheDownload) {
    auto cancelled = std::make_shared<Outcome>();
    auto kept = std::make_shared<Outcome>();
    auto operation = load(url("slow.png"), cancelled);
    load(url("slow.png"), kept);
    // Cancelling waits until the server has the request; before that, the test might only cancel a
    // download that had not begun.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() == 1; }));
    operation->cancel();
    // One of the two waiters is gone, but the download still counts because the other needs it.
    EXPECT_EQ(loader->downloadsUnderWay(), 1u);
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return kept->calls > 0; }));
    EXPECT_TRUE(kept->image);
    EXPECT_EQ(cancelled->calls, 0);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(loader->downloadsUnderWay(), 0u);
}

TEST_F(ImageLoaderTest, AReusedViewShowsOnlyItsLatestPicture) {
    auto view = std::make_shared<ImageView>();
    const auto placeholder = Image::withPixelSize(1, 1);
    int slowCompletions = 0;
    loader->setImageWithURL(view, url("slow.png"), placeholder,
                            [&](auto, auto, auto, bool, auto&) { ++slowCompletions; });
    // The placeholder is set within the call, before any answer; the closed gate makes sure that
    // no picture can replace it yet.
    EXPECT_EQ(view->image(), placeholder);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() == 1; }));

    // The view is reused for another row before the first picture arrives.
    std::optional<Image> shown;
    // A second load for the same view takes the place of the first. Without a placeholder the view
    // is emptied at once, so the old row's picture doesn't linger.
    loader->setImageWithURL(view, url("blue.png"), std::nullopt,
                            [&](auto image, auto, auto, bool, auto&) { shown = image; });
    EXPECT_FALSE(view->image());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return shown.has_value(); }));
    EXPECT_EQ(view->image(), shown);

    // The first picture now arrives for somebody else; the view keeps its own.
    gate->open();
    // Waiting for another load of the same address gives the old answer time to arrive; without it
    // the checks below could pass merely because nothing had come yet.
    auto other = loadAndWait(url("slow.png"));
    EXPECT_TRUE(other->image);
    // Width 2 is blue.png; slow.png would be 4 wide.
    EXPECT_EQ(view->image()->pixelWidth(), 2);
    EXPECT_EQ(slowCompletions, 0);

    // No URL: the placeholder stays and the completion hears why.
    std::optional<QVError> error;
    // The error is checked without running the main loop, so the completion has to be called
    // before setImageWithURL returns.
    loader->setImageWithURL(view, std::nullopt, placeholder,
                            [&](auto, auto failure, auto, bool, auto&) { error = failure; });
    EXPECT_EQ(view->image(), placeholder);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, platform::kImageLoaderErrorNilURL);
    EXPECT_EQ(error->localizedDescription(), "Trying to load a nil url");
}

TEST(ImageCache, EvictsTheLeastRecentlyUsedAndRefusesUnsafeKeys) {
    const auto directory = platform::ApplicationFolders::temporary() / "image-cache-test";
    // Room for two pictures: each has 2 x 2 pixels of 4 bytes, 16 in all, and the limit is 32.
    ImageCache cache(directory, 2 * 2 * 4 * 2);
    const auto a = Image::decode(png(2, 2, 1));
    const auto b = Image::decode(png(2, 2, 2));
    const auto c = Image::decode(png(2, 2, 3));
    cache.storeImageInMemory(*a, "aa");
    cache.storeImageInMemory(*b, "bb");
    // This lookup is also a use: it makes "aa" newer than "bb". The third picture would bring the
    // total to 48 bytes, so "bb" has to go, although "aa" was stored first.
    EXPECT_TRUE(cache.imageFromMemoryCacheForKey("aa"));
    cache.storeImageInMemory(*c, "cc");
    EXPECT_TRUE(cache.imageFromMemoryCacheForKey("aa"));
    EXPECT_FALSE(cache.imageFromMemoryCacheForKey("bb"));
    EXPECT_TRUE(cache.imageFromMemoryCacheForKey("cc"));

    // Keys become file names in the cache folder, so one that leads out of it is refused. Capitals
    // are refused too, while the lower-case "dd" below is accepted.
    EXPECT_FALSE(cache.storeDataOnDisk("x", "../escape"));
    EXPECT_FALSE(cache.storeDataOnDisk("x", "AB"));
    EXPECT_FALSE(FileManager::exists(directory / ".." / "escape"));
    // A corrupt file is dropped, not decoded.
    ASSERT_TRUE(cache.storeDataOnDisk("corrupt", "dd"));
    EXPECT_FALSE(cache.imageFromDiskCacheForKey("dd"));
    EXPECT_FALSE(FileManager::exists(directory / "dd"));
    EXPECT_FALSE(FileManager::remove(directory));
}

} // namespace
