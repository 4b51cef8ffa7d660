/*
 * Runs the client inside the test process against a sample server, drives it with taps and typed
 * text, and saves pictures of its screens as PNG files. The constructor starts the server, points
 * the client at it through environment variables and launches the client; the destructor takes
 * down the state that tests in one process share. Steps that act on the screen end in settle(), so
 * that the next search sees views laid out anew. picture() waits for loading to end, draws the
 * screen, saves it and then checks it for faults. It also remembers the pixels by name, so that a
 * scrolled picture can be compared with the one taken before it.
 */
#include "tests/Gallery/GalleryFixture.h"

#include "App/Pages/NetWebPageSource.h"
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"
#include "Classes/Presentation/Modules/TabBar/View/PushNotificationsPopup/QVPushNotificationsPopup.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItemProtocol.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/Screen.h"
#include "Platform/Drawing/AlertLayout.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/HTML/LitehtmlPage.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Net/HTTPStartObservers.h"
#include "Platform/Net/HTTPTiming.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "Platform/PDF/PopplerPDFDocument.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/UI/ActivityIndicatorView.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/HTMLPage.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PDFDocument.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewScrollPosition.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "Server/Core/SampleServer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/Gallery/PictureReview.h"
#include "tests/support/MainLoop.h"
#include "tests/support/SignInSheet.h"
#include "tests/support/TestEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace gallerytest {

namespace {

// One folder for the pictures of the tests in this build, apart from each test's own folder, which
// the constructor empties. A picture name used twice overwrites the earlier file.
std::filesystem::path galleryFolder() {
    return std::filesystem::path(QUOVANA_BUILD_DIR) / "gallery";
}

// What a screen shows comes from the loopback server well within this.
constexpr double kContentWait = 10;
// The notifications prompt comes a moment after the tab bar.
constexpr double kPromptWait = 5;
// A picture named so shows the screen of the picture named without it, scrolled.
constexpr std::string_view kScrolled = "-scrolled";

// Judges the view alone, not what holds it. A view inside a hidden one passes here, and it is
// visitShown, going down from the window, that leaves it out.
bool shows(const platform::View& view) {
    // A view scaled down to nothing, as a button that pops in starts, shows nothing either.
    const auto scale = view.layer()->presentedValueForKeyPath("transform.scale");
    return !view.isHidden() && view.alpha() > 0.05 && scale.value_or(1) > 0.05;
}

// Goes depth first, a view before its subviews and the last subview first, since later subviews
// are drawn over earlier ones. A view that does not show takes its whole subtree out of the walk.
// The visitor ends the walk by returning true; one that returns false throughout sees each view
// that shows.
bool visitShown(const std::shared_ptr<platform::View>& view,
                const std::function<bool(const std::shared_ptr<platform::View>&)>& visit) {
    if (!shows(*view)) return false;
    if (visit(view)) return true;
    const auto subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (visitShown(*it, visit)) return true;
    }
    return false;
}

} // namespace

GalleryFixture::GalleryFixture() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Emptied first, so that server data of an earlier run does not carry over. The folder bears
    // the test's name without its suite, so two tests of the same name would share it.
    folder = qvtest::TestEnvironment::home() / "gallery" / test->name();
    std::filesystem::remove_all(folder);
    server::SampleServerOptions options;
    options.dataDirectory = folder / "server";
    sampleServer = std::make_unique<server::SampleServer>(options);
    sampleServer->start();
    const auto api = sampleServer->apiBaseURL();
    // Set before the launch below, so that the client already finds the sample server's address
    // when it starts.
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, api.c_str(), 1);
    // The two observers count the requests to the sample server as they start and end; other
    // addresses, such as those of pictures, are left out unless they begin with the API's. Each
    // captures copies rather than the fixture itself. stillLoading() compares the two counts.
    startsToken_ = platform::HTTPStartObservers::shared().addObserver(
        [requests = apiRequests_, api](const std::string& url) {
            if (url.starts_with(api)) ++requests->started;
        });
    endsToken_ = platform::HTTPTimingObservers::shared().addObserver(
        [requests = apiRequests_, api](const platform::HTTPTiming& timing) {
            if (timing.url.starts_with(api)) ++requests->finished;
        });
    // Keeps what stands before "/api/v1/", without a slash at the end. Were that path absent, the
    // whole address would be kept.
    const auto origin = api.substr(0, api.find("/api/v1/"));
    setenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable, origin.c_str(), 1);

    // A prompt an earlier test's tab bar had scheduled would lie over this test's screens.
    for (const auto& window : platform::WindowStack::shared().windows())
        window->setHidden(true);
    // The cache and the application object are shared by the whole process, so what an earlier
    // test left in them is cleared before this test's client starts.
    platform::ObjectCache::shared()->removeAllObjects();
    KVBSnacks::setSnackBarsQueueEnabled(false);
    platform::Application::shared()->reset();
    platform::WebView::setPageSource(std::make_shared<NetWebPageSource>());
    // Pages and documents are drawn by the engines the program installs.
    platform::LitehtmlPage::install();
    platform::PopplerPDFDocument::install();
    QVApplicationStoryboards::registerStoryboards();
    QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
    // Created only now, with the page source, the drawing engines, the storyboards and the
    // container in place, as the launch may need any of them.
    delegate = std::make_shared<QVAppDelegate>();
    platform::Application::shared()->setDelegate(delegate);
    // An ASSERT would not compile here, because it returns from the function, which a constructor
    // does not allow in that form. A failed launch is therefore recorded and the constructor goes
    // on.
    EXPECT_TRUE(platform::Application::shared()->simulateLaunch()) << "the client did not launch";
    settle();
    std::filesystem::create_directories(galleryFolder());
}

// The order matters. The keyboard, snack bars, alerts and windows go first, then the main queue
// runs empty while the delegate and the container still exist, so that blocks queued by the
// closing find what they use. Only then are those released, and the server stops after the client
// is gone.
GalleryFixture::~GalleryFixture() {
    platform::KeyboardDriver::shared().hide();
    presentationtest::closeSnackBars();
    presentationtest::closePresentedAlerts();
    for (const auto& window : platform::WindowStack::shared().windows())
        window->setHidden(true);
    qvtest::runMainQueueUntilEmpty();
    platform::Application::shared()->reset();
    delegate.reset();
    QVApplicationContainer::reset();
    platform::StoryboardRegistry::shared().removeAll();
    platform::CrashReporter::shared()->reset();
    platform::ManagedObjectStore::cleanUp();
    QVReachability::stopMonitoring();
    // The page source and the two openers are process-wide. Clearing them keeps this test's
    // engines from serving code that runs after it; the next fixture installs them again.
    platform::WebView::setPageSource(nullptr);
    platform::HTMLPage::setOpener(nullptr);
    platform::PDFDocument::setOpener(nullptr);
    sampleServer->stop();
    // Removed by the tokens kept from the constructor. Without this, the observers of each test
    // would pile up in the process-wide lists.
    platform::HTTPStartObservers::shared().removeObserver(startsToken_);
    platform::HTTPTimingObservers::shared().removeObserver(endsToken_);
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    unsetenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable);
}

bool GalleryFixture::loading() const {
    return stillLoading().has_value();
}

// Gives the first reason found why the screen is not finished, or nothing when it is. The counts
// are asked before the views, and the text ends up in the failure message of picture().
std::optional<std::string> GalleryFixture::stillLoading() const {
    if (const auto downloads = platform::ImageLoader::shared().downloadsUnderWay())
        return "pictures on their way: " + std::to_string(downloads);
    // Read in this order, a request cannot count as ended without having started.
    const uint64_t finished = apiRequests_->finished;
    // The difference is unsigned, which is why the order of reading matters: an end counted ahead
    // of its start would wrap to a huge number. With 5 started and 3 finished, 2 are under way.
    if (const uint64_t asked = apiRequests_->started - finished)
        return "requests to the server under way: " + std::to_string(asked);
    const auto busy = find<platform::View>([](const platform::View& view) {
        if (auto spinner = dynamic_cast<const platform::ActivityIndicatorView*>(&view))
            return spinner->isAnimating();
        if (auto loader = dynamic_cast<const KVBLoaderView*>(&view)) return loader->isAnimating();
        // A list still moving counts as loading, since a picture taken now would depend on the
        // moment it was drawn.
        if (auto list = dynamic_cast<const platform::ScrollView*>(&view))
            return list->isDragging() || list->isDecelerating();
        // A page's stand-in while its item loads, on screen rather than beside it in the pager.
        if (dynamic_cast<const QVFeedContentBasePlaceholderView*>(&view))
            return !PictureReview::onScreen(view, view.bounds())
                        .intersection(platform::Screen::mainScreen()->bounds())
                        .isEmpty();
        return false;
    });
    // Cut to 120 characters, so that a long description does not swamp the failure message.
    if (busy) return busy->describe().substr(0, 120);
    return std::nullopt;
}

// The picture's pixels below the status bar, whose clock moves on its own.
std::vector<uint32_t> GalleryFixture::belowTheStatusBar(const platform::PixelBuffer& screen) {
    // A bar ending at 20 points on a screen of scale 2 skips 40 rows of pixels. The clamp keeps
    // the start inside the buffer; a bar as high as the picture leaves an empty result.
    const auto bar = platform::Application::shared()->statusBarFrame();
    const int skipped = std::clamp(
        static_cast<int>(bar.maxY() * platform::Screen::mainScreen()->scale()), 0, screen.height());
    const auto* from = screen.data() + static_cast<size_t>(skipped) * screen.width();
    return {from, screen.data() + static_cast<size_t>(screen.height()) * screen.width()};
}

// A list of most of the screen's height with no row in sight and no placeholder saying why.
std::shared_ptr<platform::ScrollView> GalleryFixture::blankList() const {
    // A placeholder explains the lack of rows, so with one showing no list counts as blank.
    if (find<QVPlaceholderView>()) return nullptr;
    return find<platform::ScrollView>([](const platform::ScrollView& list) {
        // Lists lower than 300 points, such as a strip of cards within a row, may well be empty
        // without the screen looking blank.
        if (list.bounds().height() < 300) return false;
        // A table with a header view still has something to show, so it does not count even
        // without rows. Scroll views that are neither tables nor collections are never reported.
        if (auto table = dynamic_cast<const platform::TableView*>(&list))
            return table->visibleCells().empty() && !table->tableHeaderView();
        if (auto collection = dynamic_cast<const platform::CollectionView*>(&list))
            return collection->visibleCells().empty();
        return false;
    });
}

void GalleryFixture::picture(const std::string& name) {
    settle();
    // Laying out what came may start more: rows coming into view ask for their pictures.
    for (int round = 0; round < 3; ++round) {
        // Waits for rows as well as for the loading to end, because a list may be empty for a
        // moment between the answer's arrival and its layout.
        qvtest::runMainLoopUntil([&] { return !loading() && !blankList(); }, kContentWait);
        settle();
        // Only loading leads to another round. A list still blank after a full wait with nothing
        // under way is not waited for again, so a truly empty screen costs one wait of 10 seconds
        // and not three.
        if (!loading()) break;
    }
    // This and the next check record a failure without stopping, so the picture is still drawn and
    // saved for whoever looks into it.
    if (auto list = blankList()) ADD_FAILURE() << name << ".png: a blank list " << list->describe();
    if (auto what = stillLoading())
        ADD_FAILURE() << name << ".png: drawn while still loading: " << *what;
    const auto screen = platform::ScreenRenderer::renderScreen();
    const auto png = screen.pngData();
    // Returns from picture() alone. The calling test goes on unless it checks for fatal failures
    // itself.
    ASSERT_TRUE(png) << name << ": the screen was not drawn";
    // Written before the checks below, so that a picture they fault is there to look at.
    std::ofstream(galleryFolder() / (name + ".png"), std::ios::binary) << *png;
    const auto below = belowTheStatusBar(screen);
    if (name.ends_with(kScrolled)) {
        // "feed-scrolled" is compared with "feed". The unscrolled picture has to be taken first
        // and by the same fixture; with no such entry there is nothing to compare and no failure.
        const auto unscrolled =
            shownBelowTheStatusBar_.find(name.substr(0, name.size() - kScrolled.size()));
        if (unscrolled != shownBelowTheStatusBar_.end() && unscrolled->second == below)
            ADD_FAILURE() << name << ".png: the same picture as " << unscrolled->first
                          << ".png: the screen did not scroll";
    }
    shownBelowTheStatusBar_[name] = below;
    for (const auto& fault : PictureReview::faults())
        ADD_FAILURE() << name << ".png: " << fault;
    for (const auto& banner : barsUnderTheStatusBar(screen))
        ADD_FAILURE() << name << ".png: the status bar drawn over " << banner->describe();
    for (const auto& button : faintButtons(screen))
        ADD_FAILURE() << name << ".png: a button that hardly stands out from what lies behind it "
                      << button->describe();
}

// A banner or a bar of a window above the screens with the status bar drawn over it: where it
// lies under the status bar, the screen shows other pixels than its window drawn alone.
std::vector<std::shared_ptr<platform::View>>
GalleryFixture::barsUnderTheStatusBar(const platform::PixelBuffer& screen) const {
    // The whole screen is drawn with the status bar on top, a window drawn alone is without it. A
    // view is taken as covered when the two pictures differ in enough pixels of the area it shares
    // with the status bar.
    std::vector<std::shared_ptr<platform::View>> covered;
    const auto application = platform::Application::shared();
    if (application->isStatusBarHidden()) return covered;
    const auto statusBar = application->statusBarFrame();
    const double scale = platform::Screen::mainScreen()->scale();
    for (const auto& window : platform::WindowStack::shared().windows()) {
        if (!shows(*window) || window->windowLevel() <= platform::Window::kLevelNormal) continue;
        // Drawn only once a view of this window qualifies, then used again for its other views,
        // since drawing a window is costly and few reach under the status bar.
        std::optional<platform::PixelBuffer> alone;
        visitShown(window, [&](const std::shared_ptr<platform::View>& view) {
            const auto background = view->backgroundColor();
            // Within the window, as far as its picture drawn alone reaches.
            const auto under = PictureReview::onScreen(*view, view->bounds())
                                   .intersection(statusBar)
                                   .intersection(window->frame());
            // Only views with a nearly opaque background of their own count as a bar. A
            // see-through container merely spans the area, and so may the window itself. Returning
            // false still leads on to the subviews, where the bar may be.
            if (view == window || !background || background->alpha < 0.9 || under.isEmpty())
                return false;
            if (!alone) alone = platform::ScreenRenderer::renderView(window, scale);
            const auto origin = window->frame().origin;
            int differing = 0;
            for (int y = static_cast<int>(under.minY() * scale); y < under.maxY() * scale; ++y)
                for (int x = static_cast<int>(under.minX() * scale); x < under.maxX() * scale;
                     ++x) {
                    const auto shown = screen.rgbaAt(x, y);
                    // The window's own picture begins at the window's corner, so the origin is
                    // taken off. For a window 10 points down at scale 2, row 30 of the screen is
                    // row 10 of its picture.
                    const auto drawn = alone->rgbaAt(x - static_cast<int>(origin.x * scale),
                                                     y - static_cast<int>(origin.y * scale));
                    // The sum over red, green and blue, from 0 to 765; alpha is left out.
                    int difference = 0;
                    for (int channel = 0; channel < 3; ++channel)
                        difference += std::abs(shown[channel] - drawn[channel]);
                    if (difference > kFaintDifference) ++differing;
                }
            // A few pixels of edge may differ by rounding; the status bar's text differs in many.
            if (differing > 20) covered.push_back(view);
            // Goes on after a find, so several covered views can be listed, a bar and an opaque
            // view inside it alike.
            return false;
        });
    }
    return covered;
}

// A button whose title or picture differs little in colour from what lies around it: its own
// fill, the bar it sits on or the picture behind it.
std::vector<std::shared_ptr<platform::Button>>
GalleryFixture::faintButtons(const platform::PixelBuffer& screen) const {
    // For each button, finds the area its title and picture take up, picks the colour of the
    // ground around it and looks for the pixel that differs most from that ground. The button is
    // faint when even that pixel stays below kFaintDifference.
    std::vector<std::shared_ptr<platform::Button>> faint;
    const double scale = platform::Screen::mainScreen()->scale();
    const auto pixel = [&](double x, double y) {
        // Held within the picture, as the samples taken 3 points outside a button at the screen's
        // edge would otherwise lie beyond it.
        const int px = std::clamp(static_cast<int>(x * scale), 0, screen.width() - 1);
        const int py = std::clamp(static_cast<int>(y * scale), 0, screen.height() - 1);
        return screen.rgbaAt(px, py);
    };
    const auto difference = [](const std::array<uint8_t, 4>& a, const std::array<uint8_t, 4>& b) {
        int sum = 0;
        for (int channel = 0; channel < 3; ++channel)
            sum += std::abs(a[channel] - b[channel]);
        return sum;
    };
    visitVisibleViews([&](const std::shared_ptr<platform::View>& view) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        if (!button || !button->isEnabled()) return false;
        // Where the title and the picture are drawn; the whole button when it draws them itself.
        std::optional<platform::Rect> content;
        const auto add = [&](const platform::View& part) {
            if (!shows(part)) return;
            const auto rect = PictureReview::onScreen(part, part.bounds());
            content = content ? content->unionWith(rect) : rect;
        };
        if (const auto& title = button->titleLabel(); title && !title->text().empty()) add(*title);
        if (const auto& image = button->imageView(); image && image->image()) add(*image);
        const auto drawn = content.value_or(PictureReview::onScreen(*button, button->bounds()));
        // Only what shows: a button on another page of a pager or beyond a list's edge is not
        // looked at.
        auto ink = drawn;
        // Each holder that clips narrows the area, and so does the outermost one, clipping or not,
        // which keeps the area within the window.
        for (auto holder = button->superview(); holder; holder = holder->superview())
            if (holder->clipsToBounds() || !holder->superview())
                ink = ink.intersection(PictureReview::onScreen(*holder, holder->bounds()));
        // At least half of the drawn area has to be in sight. Of 100 by 40 points, 4000 in all,
        // less than 2000 showing leaves the button out.
        if (ink.isEmpty() || ink.width() * ink.height() < drawn.width() * drawn.height() / 2)
            return false;
        // Around it, the colour most like the others.
        const std::array<std::array<uint8_t, 4>, 4> around = {
            pixel(ink.minX() - 3, ink.midY()), pixel(ink.maxX() + 3, ink.midY()),
            pixel(ink.midX(), ink.minY() - 3), pixel(ink.midX(), ink.maxY() + 3)};
        // Takes the sample with the smallest sum of differences to the others, so one odd
        // neighbour does not decide. With grey levels 250, 250, 250 and 0, each of the first three
        // sums to 750 and the last to 2250, so 250 is the ground.
        const auto ground = *std::min_element(around.begin(), around.end(), [&](auto& a, auto& b) {
            int fromA = 0, fromB = 0;
            for (const auto& other : around) {
                fromA += difference(a, other);
                fromB += difference(b, other);
            }
            return fromA < fromB;
        });
        int strongest = 0;
        // Steps of half a point reach each pixel at scale 2. A single pixel that stands out is
        // enough, so thin lettering passes.
        for (double y = ink.minY(); y < ink.maxY(); y += 0.5)
            for (double x = ink.minX(); x < ink.maxX(); x += 0.5)
                strongest = std::max(strongest, difference(pixel(x, y), ground));
        if (strongest < kFaintDifference) faint.push_back(button);
        return false;
    });
    return faint;
}

// Goes from landing to the tab bar through the e-mail and password pages, as the first member of
// the server's sign-in sheet. A prefix names the pictures taken on the way; an empty one takes
// none.
void GalleryFixture::signIn(const std::string& prefix) {
    const auto [email, password] = qvtest::firstSignInSheetMember(folder / "server");
    closeNotificationsPrompt();
    if (!prefix.empty()) picture(prefix + "-landing");
    // A fatal failure inside openEmailPage() ends only that method. Without this wrapper the
    // typing would go on with no keyboard up.
    ASSERT_NO_FATAL_FAILURE(openEmailPage());
    type(email);
    if (!prefix.empty()) picture(prefix + "-email");
    // With no text this only presses return, which sends the page.
    type("", true);
    ASSERT_TRUE(waitFor([&] {
        // The keyboard alone proves nothing, as it may stay up from the e-mail page. The password
        // page is known by the address standing there as a label.
        return platform::KeyboardDriver::shared().isVisible() && label(email) != nullptr;
    })) << "no password page for "
        << email;
    settle();
    type(password);
    if (!prefix.empty()) picture(prefix + "-password");
    type("", true);
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() != nullptr; }))
        << "the tab bar did not show";
    settle();
    answerNotificationsPrompt(prefix.empty() ? prefix : prefix + "-notifications-prompt");
}

// The prompt need not come: after kPromptWait without one this returns and records no failure. An
// empty name closes the prompt without a picture.
void GalleryFixture::answerNotificationsPrompt(const std::string& name) {
    std::shared_ptr<QVPushNotificationsPopup> prompt;
    qvtest::runMainLoopUntil([&] { return (prompt = find<QVPushNotificationsPopup>()) != nullptr; },
                             kPromptWait);
    if (!prompt) return;
    if (!name.empty()) picture(name);
    closeNotificationsPrompt();
}

void GalleryFixture::openEmailPage() {
    // A prompt an earlier test in this process left scheduled may come up over landing and take
    // the tap: it is closed and the tap made again.
    for (int attempt = 0; attempt < 3 && !platform::KeyboardDriver::shared().isVisible();
         ++attempt) {
        closeNotificationsPrompt();
        ASSERT_TRUE(waitFor([&] { return label("JOIN WITH EMAIL", true) != nullptr; }))
            << "landing offers no e-mail sign-in: " << platform::ScreenDump::dump();
        // The result is not looked at, because a tap taken by a prompt also counts as made. What
        // tells is whether the keyboard comes up, which the loop checks.
        tapText("JOIN WITH EMAIL", true);
        qvtest::runMainLoopUntil([] { return platform::KeyboardDriver::shared().isVisible(); },
                                 kPromptWait);
    }
    ASSERT_TRUE(platform::KeyboardDriver::shared().isVisible())
        << "no keyboard on " << platform::ScreenDump::dump();
}

// An earlier test's prompt may still come up over landing in this process.
void GalleryFixture::closeNotificationsPrompt() {
    auto prompt = find<QVPushNotificationsPopup>();
    if (!prompt) return;
    ASSERT_TRUE(tap(prompt->cancelAreaView()));
    // Waits until the prompt is gone, so that the next tap does not land on it.
    ASSERT_TRUE(waitFor([&] { return !find<QVPushNotificationsPopup>(); }));
    settle();
}

// Matches the whole text, not a part of it, and wants the label at least partly within its window.
// A label scrolled wholly out of sight or without a window does not count.
std::shared_ptr<platform::Label> GalleryFixture::label(const std::string& text,
                                                       bool anyCase) const {
    const std::string wanted = anyCase ? platform::lowercaseString(text) : text;
    return find<platform::Label>([&](const platform::Label& label) {
        const auto window = label.window();
        return (anyCase ? platform::lowercaseString(label.text()) : label.text()) == wanted &&
               window &&
               !label.convertRectToView(label.bounds(), nullptr)
                    .intersection(window->bounds())
                    .isEmpty();
    });
}

// Waits for the label to appear. When it does not, the result is false with no failure recorded,
// so the caller has to check it.
bool GalleryFixture::tapText(const std::string& text, bool anyCase) {
    std::shared_ptr<platform::Label> found;
    if (!waitFor([&] { return (found = label(text, anyCase)) != nullptr; })) return false;
    return tap(found);
}

// A null view is allowed and gives false, so the result of a search can be passed straight in.
bool GalleryFixture::tap(const std::shared_ptr<platform::View>& view) {
    const bool tapped = view && presentationtest::tapVisiblePartOf(view);
    settle();
    return tapped;
}

void GalleryFixture::type(const std::string& text, bool pressReturn) {
    auto input = std::dynamic_pointer_cast<platform::TextInput>(
        platform::KeyboardDriver::shared().responder());
    ASSERT_TRUE(input) << "the keyboard types into nothing";
    // Sent byte by byte, as keys pressed one after another. The text has to be ASCII, since a
    // longer UTF-8 character would arrive in pieces.
    for (char c : text)
        input->insertText(std::string(1, c));
    if (pressReturn) input->pressReturn();
    settle();
}

bool GalleryFixture::waitFor(const std::function<bool()>& condition) {
    return qvtest::runMainLoopUntil(condition);
}

// Queued blocks may change views, so the layout comes after them; before it, frames could still be
// the old ones. Requests to the server are not waited for, that is what loading() tells.
void GalleryFixture::settle() {
    presentationtest::drainMainQueue();
    qvtest::runMainQueueUntilEmpty();
    platform::WindowStack::shared().layoutVisibleWindows();
}

// Follows what lies on top from the key window's root. A presented controller goes before the
// contents of a stack or a tab controller, as it covers them. An empty stack ends the walk and is
// itself the result; without a key window the result is null.
std::shared_ptr<platform::ViewController> GalleryFixture::topController() const {
    auto window = platform::WindowStack::shared().keyWindow();
    auto top = window ? window->rootViewController() : nullptr;
    while (top) {
        if (auto presented = top->presentedViewController()) {
            top = presented;
        } else if (auto stack = std::dynamic_pointer_cast<platform::NavigationController>(top);
                   stack && stack->topViewController()) {
            top = stack->topViewController();
        } else if (auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(top);
                   tabs && tabs->selectedViewController()) {
            top = tabs->selectedViewController();
        } else {
            break;
        }
    }
    return top;
}

// False for rows that are not actionable items, and for those without an object or an ID.
bool GalleryFixture::isItemOf(const KVBTableViewCellItemProtocol& item, const std::string& prefix) {
    auto row = dynamic_cast<const QVActionableTableViewCellItem*>(&item);
    const auto object = row ? row->bookmarkObject() : nullptr;
    return object && object->uniqueID && object->uniqueID->starts_with(prefix);
}

std::shared_ptr<platform::TableViewCell>
GalleryFixture::feedRow(const std::function<bool(const KVBTableViewCellItemProtocol&)>& wanted) {
    // Searches the feed's items rather than its cells, as a table holds cells only for rows near
    // sight. Null when the feed is not the top controller or no row matches within six chunks.
    auto feed = std::dynamic_pointer_cast<QVFeedMainViewController>(topController());
    if (!feed) return nullptr;
    auto& table = *feed->tableView;
    waitFor([&] { return !feed->sectionItems().empty() && !table.visibleCells().empty(); });
    for (int chunk = 0; chunk < 6; ++chunk) {
        const auto sections = feed->sectionItems();
        for (size_t s = 0; s < sections.size(); ++s) {
            const auto rows = sections[s]->cellItems();
            for (size_t r = 0; r < rows.size(); ++r) {
                if (!rows[r] || !wanted(*rows[r])) continue;
                const auto path = platform::IndexPath::indexPathForRowInSection(
                    static_cast<int64_t>(r), static_cast<int64_t>(s));
                table.scrollToRowAtIndexPathAtScrollPositionAnimated(
                    path, platform::TableViewScrollPosition::Middle, false);
                // The layout after the scroll gives the row its cell; asked for before it, the
                // cell could be missing.
                settle();
                return table.cellForRowAtIndexPath(path);
            }
        }
        // Going to the end makes the feed ask for more, and a taller content shows that it came.
        // Content of 2000 points in a table of 600 is moved to 1400; content shorter than the
        // table stays at 0.
        const auto before = table.contentSize().height;
        table.setContentOffset({0, std::max(0.0, before - table.bounds().height())});
        waitFor([&] { return table.contentSize().height > before; });
    }
    return nullptr;
}

bool GalleryFixture::tapFeedRowOf(const std::string& prefix) {
    return tap(
        feedRow([&](const KVBTableViewCellItemProtocol& item) { return isItemOf(item, prefix); }));
}

bool GalleryFixture::openFirstSyndicate() {
    // The cast gives null both when no row was found and when the row's cell is of another class,
    // so the one check below covers both.
    auto carousel = std::dynamic_pointer_cast<QVFeedSyndicateCarouselTableViewCell>(
        feedRow([](const KVBTableViewCellItemProtocol& item) {
            return dynamic_cast<const QVFeedSyndicateCarouselBaseTableViewCellItem*>(&item);
        }));
    if (!carousel) return false;
    const auto cards = carousel->collectionView()->visibleCells();
    if (cards.empty() || !tap(cards.front())) return false;
    // The page has slid in and settled before its buttons take a tap.
    return waitFor([&] { return find<platform::TabBar>() == nullptr && !loading(); });
}

bool GalleryFixture::tapBack() {
    auto bar = find<platform::NavigationBar>();
    if (!bar) return false;
    // The bar's own back button goes first; the search among the subviews is only for bars without
    // one.
    if (auto back = bar->backButton()) return tap(back);
    // A screen with a back item of its own shows it first on the left.
    for (const auto& view : bar->subviews()) {
        if (std::dynamic_pointer_cast<platform::BarButton>(view) && shows(*view) &&
            view->frame().midX() < bar->bounds().midX())
            return tap(view);
    }
    return false;
}

bool GalleryFixture::tapRightBarButton() {
    auto bar = find<platform::NavigationBar>();
    if (!bar) return false;
    std::shared_ptr<platform::View> rightmost;
    // Only the right half of the bar is looked at, and the item furthest right wins: in a bar 320
    // wide, of items centred at 250 and 300 the one at 300 is tapped.
    for (const auto& view : bar->subviews()) {
        if (std::dynamic_pointer_cast<platform::BarButton>(view) && shows(*view) &&
            view->frame().midX() > bar->bounds().midX() &&
            (!rightmost || view->frame().midX() > rightmost->frame().midX()))
            rightmost = view;
    }
    return rightmost && tap(rightmost);
}

bool GalleryFixture::tapAlertAction(const std::string& title) {
    std::shared_ptr<platform::AlertController> alert;
    // An alert still sliding in counts as none. The variable is set anew each time, so it is null
    // when the wait runs out.
    waitFor([&] {
        const auto alerts = platform::AlertController::presentedAlerts();
        alert = alerts.empty() || alerts.front()->isBeingPresented() ? nullptr : alerts.front();
        return alert != nullptr;
    });
    if (!alert) return false;
    const auto view = alert->view();
    const platform::AlertLayout layout(*alert, view->bounds());
    for (const auto& button : layout.buttons()) {
        if (button.action->title() != title) continue;
        const auto point = platform::Point{button.frame.midX(), button.frame.midY()};
        // The layout is asked what lies at the middle of the button, as for a finger there, and
        // the action it names is the one tapped.
        const auto action = layout.actionAtPoint(point);
        const bool tapped = action && alert->tapActionWithTitle(action->title().value_or(""));
        settle();
        return tapped;
    }
    return false;
}

void GalleryFixture::visitVisibleViews(
    const std::function<bool(const std::shared_ptr<platform::View>&)>& visit) const {
    // Takes the windows from last to first, as visitShown does with subviews. One visitor
    // returning true ends the walk over the remaining windows too.
    const auto windows = platform::WindowStack::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (visitShown(*it, visit)) return;
    }
}

} // namespace gallerytest
