/*
 * Checks how a feed picture view loads, fades, replaces and drops pictures, and how a row of round
 * photos is laid out. The fixture serves small PNGs of different sizes from a loopback server, so
 * a test recognises a picture by its pixel width. Completions write into a shared outcome, and the
 * test turns the main loop until one has arrived. One route waits behind a gate, which lets a test
 * decide when the slow answer may come. Fades are counted from a shared animation recorder that is
 * cleared before the counted step.
 */
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVPhotosListView.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/ImageCodec.h"
#include "Platform/UI/ImageLoader.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using platform::Image;
using platform::ImageCacheType;
using platform::URL;
using qvtest::LoopbackServer;

namespace {

// Builds an opaque picture in one colour with four bytes per pixel, so 3 by 2 pixels take 24 bytes
// before encoding.
std::string feedImagePNG(int width, int height) {
    platform::ImageCodec::Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {10, 20, 30, 255});
    return *platform::ImageCodec::encodePNG(bitmap);
}

// What a completion reported. The call count separates "no answer yet" from an answer without a
// picture, and cacheType starts as Memory so that a test expecting None passes only if the
// completion really delivered it.
struct LoadOutcome {
    int calls = 0;
    std::optional<Image> image;
    std::optional<QVError> error;
    ImageCacheType cacheType = ImageCacheType::Memory;
};

class FeedImageViewTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the gate already exists when it is handed
    // to the slow route. The recorder is shared by the whole process and is emptied here so fades
    // from an earlier test are not counted.
    FeedImageViewTest() {
        server.route("GET", "/a.png", {200, feedImagePNG(3, 2), "image/png", {}, nullptr});
        server.route("GET", "/b.png", {200, feedImagePNG(5, 5), "image/png", {}, nullptr});
        server.route("GET", "/slow.png", {200, feedImagePNG(4, 4), "image/png", {}, gate});
        server.route("GET", "/missing.png", 404, "", "text/plain");
        platform::AnimationRecorder::shared().clear();
    }
    // Releases a request still held at the gate. The body runs before the members are destroyed,
    // so the server is still there to finish the answer.
    ~FeedImageViewTest() override { gate->open(); }

    // Callers pass "a.png" while the route is "/a.png"; the slash between them comes from the base
    // URL.
    URL url(const std::string& path) { return *URL::parse(server.baseURL() + path); }
    // The closure shares ownership of the outcome, so an answer that arrives after the test has
    // let go of it still writes to live memory.
    QVFeedImageView::Completion record(const std::shared_ptr<LoadOutcome>& outcome) {
        return [outcome](auto image, auto error, ImageCacheType cacheType, const auto&) {
            ++outcome->calls;
            outcome->image = std::move(image);
            outcome->error = std::move(error);
            outcome->cacheType = cacheType;
        };
    }
    // Adds one for each record whose duration equals the fade constant. The exact comparison of
    // doubles relies on the recorded duration being that same constant, and another animation of
    // equal length would be counted too.
    static size_t fadeCount() {
        size_t fades = 0;
        for (const auto& record : platform::AnimationRecorder::shared().records())
            fades += record.duration == QVFadeImageView::kFadeDuration;
        return fades;
    }
    // Completions are delivered while the main loop turns, so simply blocking would not do. Tests
    // assert the result before they read the outcome.
    bool waitFor(const std::shared_ptr<LoadOutcome>& outcome) {
        return qvtest::runMainLoopUntil([&] { return outcome->calls > 0; });
    }

    LoopbackServer server;
    std::shared_ptr<LoopbackServer::Gate> gate = std::make_shared<LoopbackServer::Gate>();
    std::shared_ptr<QVFeedImageView> view = QVFeedImageView::create({0, 0, 80, 60});
    // Its 16 pixels match none of the served widths, so the icon cannot be mistaken for a loaded
    // picture.
    Image icon = Image::withPixelSize(16, 16);
};

} // namespace

TEST_F(FeedImageViewTest, StartsEmptyOnAGreyGroundWithTheIconShown) {
    EXPECT_EQ(view->backgroundColor(), ApplicationColors::qv_imagePlaceholderColor());
    EXPECT_EQ(view->placeHolderIconImageView()->alpha(), 1);
    EXPECT_FALSE(view->image());
    EXPECT_FALSE(view->placeholderImage());
    EXPECT_FALSE(view->imageURL());
    EXPECT_FALSE(view->isUserInteractionEnabled());
    // The last subview is drawn on top, so the icon is not covered by anything else in the view.
    EXPECT_EQ(view->subviews().back(), view->placeHolderIconImageView());
}

TEST_F(FeedImageViewTest, ANetworkPictureFadesInAndACachedOneReplacesAnotherAtOnce) {
    auto outcome = std::make_shared<LoadOutcome>();
    view->setImageWithURL(url("a.png"), icon, 0, record(outcome));
    // Checked before the loop turns: the placeholder is in place as soon as the call returns.
    EXPECT_EQ(view->placeholderImage()->pixelWidth(), 16);
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_EQ(outcome->cacheType, ImageCacheType::None);
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->pixelWidth(), 3);
    EXPECT_EQ(view->backgroundColor(), platform::Color::whiteColor());
    EXPECT_EQ(view->placeHolderIconImageView()->alpha(), 0);
    // A lower bound, since more than one part of the view may fade for the same picture.
    EXPECT_GE(fadeCount(), 2u);

    // Into a view that shows a picture: cleared at once, then the memory copy without a fade.
    platform::AnimationRecorder::shared().clear();
    auto again = std::make_shared<LoadOutcome>();
    view->setImage(Image::withPixelSize(9, 9));
    view->setImageWithURL(url("a.png"), std::nullopt, 0, record(again));
    ASSERT_TRUE(waitFor(again));
    // Any cache satisfies this; what counts is that the picture did not come over the network,
    // which is the case that fades.
    EXPECT_NE(again->cacheType, ImageCacheType::None);
    EXPECT_EQ(view->image()->pixelWidth(), 3);
    EXPECT_EQ(fadeCount(), 0u);
}

TEST_F(FeedImageViewTest, RemovingThePictureBringsBackTheGroundAndIconAtOnce) {
    view->setImage(Image::withPixelSize(4, 4));
    // There is no wait after this call, so the ground and icon must be back by the time it
    // returns.
    view->setImage(std::nullopt);
    EXPECT_EQ(view->backgroundColor(), ApplicationColors::qv_imagePlaceholderColor());
    EXPECT_EQ(view->placeHolderIconImageView()->alpha(), 1);
}

TEST_F(FeedImageViewTest, ANilURLReportsItsErrorAndKeepsThePlaceholder) {
    auto outcome = std::make_shared<LoadOutcome>();
    // Starts a load first, so the nil URL that follows has an address to clear.
    view->setImageWithURL(url("a.png"));
    view->setImageWithURL(std::nullopt, icon, 0, record(outcome));
    // No loop turn is needed: the error is reported before setImageWithURL returns.
    EXPECT_EQ(outcome->calls, 1);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->code, -1);
    EXPECT_EQ(outcome->error->localizedDescription(), "Trying to load a nil url");
    EXPECT_FALSE(view->imageURL());
    EXPECT_TRUE(view->placeholderImage());
}

TEST_F(FeedImageViewTest, AReusedViewNeverShowsThePictureOfItsEarlierItem) {
    auto slow = std::make_shared<LoadOutcome>();
    auto fast = std::make_shared<LoadOutcome>();
    // The gate holds this answer back, so the second load is certain to finish first although it
    // started later.
    view->setImageWithURL(url("slow.png"), std::nullopt, 0, record(slow));
    view->setImageWithURL(url("b.png"), std::nullopt, 0, record(fast));
    ASSERT_TRUE(waitFor(fast));
    gate->open();
    // Once another view has the slow picture, the first load's answer would have landed too.
    auto settle = std::make_shared<LoadOutcome>();
    auto probe = QVFeedImageView::create();
    probe->setImageWithURL(url("slow.png"), std::nullopt, 0, record(settle));
    ASSERT_TRUE(waitFor(settle));
    presentationtest::drainMainQueue();
    // The replaced load is dropped silently; its completion is not even called with an error.
    EXPECT_EQ(slow->calls, 0);
    ASSERT_TRUE(view->image());
    // Width 5 is b.png; a width of 4 would mean the slow picture had overwritten it.
    EXPECT_EQ(view->image()->pixelWidth(), 5);
    EXPECT_EQ(view->imageURL(), url("b.png"));
}

TEST_F(FeedImageViewTest, DelayedPlaceholderAndHandOverFlagsChangeWhatTheViewShows) {
    auto failed = std::make_shared<LoadOutcome>();
    view->setImageWithURL(url("missing.png"), icon, platform::ImageLoader::kDelayPlaceholder,
                          record(failed));
    // With this flag the placeholder stays away while the load runs and appears only once it has
    // failed.
    EXPECT_FALSE(view->placeholderImage());
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->error);
    EXPECT_TRUE(view->placeholderImage());

    auto handed = std::make_shared<LoadOutcome>();
    auto other = QVFeedImageView::create();
    other->setImageWithURL(url("b.png"), std::nullopt, platform::ImageLoader::kAvoidAutoSetImage,
                           record(handed));
    ASSERT_TRUE(waitFor(handed));
    EXPECT_TRUE(handed->image);
    // The picture goes to the completion alone; the caller is left to set it on the view.
    EXPECT_FALSE(other->image());
}

TEST_F(FeedImageViewTest, AViewFreedWhileItsPictureLoadsIsLeftAlone) {
    auto outcome = std::make_shared<LoadOutcome>();
    {
        // The view dies at the closing brace while its request is still held at the gate, so the
        // answer can only come after it is gone.
        auto doomed = QVFeedImageView::create();
        doomed->setImageWithURL(url("slow.png"), std::nullopt, 0, record(outcome));
    }
    gate->open();
    auto probe = std::make_shared<LoadOutcome>();
    auto other = QVFeedImageView::create();
    // This second load keeps the main loop turning after the gate opens, which gives a late answer
    // for the freed view time to show itself.
    other->setImageWithURL(url("b.png"), std::nullopt, 0, record(probe));
    ASSERT_TRUE(waitFor(probe));
    EXPECT_EQ(outcome->calls, 0);
}

TEST(PhotosListView, LaysOutCircularPhotosInARow) {
    auto shared = std::make_shared<QVPhotosListView>();
    QVPhotosListView& list = *shared;
    EXPECT_EQ(list.sizeThatFits({0, 32}).width, 0);
    list.setContentInsets({5, 12, 5, 12});
    list.setInteritemSpacing(12);
    // Without photos the width is just the side insets, 12 + 12 = 24; no spacing is added.
    EXPECT_EQ(list.sizeThatFits({0, 32}).width, 24);
    // A scheme the loader refuses at once, so no request outlives the test.
    const auto address = *URL::parse("unsupported://photos/p.png");
    list.setPhotoURLs({address, address, address});
    // The photo size follows from the height: 32 - 5 - 5 = 22. Three photos, two gaps and the
    // insets give 3 * 22 + 2 * 12 + 24 = 114, whatever wider space is offered.
    EXPECT_EQ(list.sizeThatFits({500, 32}).width, 114);
    list.setFrame({0, 0, 114, 32});
    list.layoutIfNeeded();
    ASSERT_EQ(list.photoViews().size(), 3u);
    // Each photo starts 22 + 12 = 34 points after the one before it, beginning at the left inset.
    const double lefts[] = {12, 46, 80};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.photoViews()[i]->frame(), (platform::Rect{lefts[i], 5, 22, 22}));
        EXPECT_TRUE(list.photoViews()[i]->clipsToBounds());
    }
    // Holding the old view keeps it alive, so its superview can be read after the change and a new
    // view cannot reuse its address and compare equal. Setting the same addresses again still
    // builds new views.
    auto first = list.photoViews().front();
    list.setPhotoURLs({address, address, address});
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_NE(list.photoViews().front(), first);
    // Lets whatever the refused loads queued run before the test ends.
    presentationtest::drainMainQueue();
}
