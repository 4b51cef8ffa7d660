#include "tests/Gallery/GalleryFixture.h"

#include "App/Pages/NetWebPageSource.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/Modules/TabBar/View/PushNotificationsPopup/QVPushNotificationsPopup.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/Screen.h"
#include "Platform/Drawing/AlertLayout.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/UI/ActivityIndicatorView.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TableView.h"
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

std::filesystem::path galleryFolder() {
    return std::filesystem::path(QUOVANA_BUILD_DIR) / "gallery";
}

// What a screen shows comes from the loopback server well within this.
constexpr double kContentWait = 10;
// The notifications prompt comes a moment after the tab bar.
constexpr double kPromptWait = 5;

bool shows(const platform::View& view) {
    return !view.isHidden() && view.alpha() > 0.05;
}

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
    folder = qvtest::TestEnvironment::home() / "gallery" / test->name();
    std::filesystem::remove_all(folder);
    server::SampleServerOptions options;
    options.dataDirectory = folder / "server";
    sampleServer = std::make_unique<server::SampleServer>(options);
    sampleServer->start();
    const auto api = sampleServer->apiBaseURL();
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, api.c_str(), 1);
    const auto origin = api.substr(0, api.find("/api/v1/"));
    setenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable, origin.c_str(), 1);

    // A prompt an earlier test's tab bar had scheduled would lie over this test's screens.
    for (const auto& window : platform::WindowStack::shared().windows())
        window->setHidden(true);
    platform::ObjectCache::shared()->removeAllObjects();
    KVBSnacks::setSnackBarsQueueEnabled(false);
    platform::Application::shared()->reset();
    platform::WebView::setPageSource(std::make_shared<NetWebPageSource>());
    QVApplicationStoryboards::registerStoryboards();
    QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
    delegate = std::make_shared<QVAppDelegate>();
    platform::Application::shared()->setDelegate(delegate);
    EXPECT_TRUE(platform::Application::shared()->simulateLaunch()) << "the client did not launch";
    settle();
    std::filesystem::create_directories(galleryFolder());
}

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
    platform::WebView::setPageSource(nullptr);
    sampleServer->stop();
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    unsetenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable);
}

// A spinner turning, a picture on its way or a list still moving somewhere on the screen.
bool GalleryFixture::loading() const {
    if (platform::ImageLoader::shared().downloadsUnderWay() > 0) return true;
    return find<platform::View>([](const platform::View& view) {
               if (auto spinner = dynamic_cast<const platform::ActivityIndicatorView*>(&view))
                   return spinner->isAnimating();
               if (auto loader = dynamic_cast<const KVBLoaderView*>(&view))
                   return loader->isAnimating();
               if (auto list = dynamic_cast<const platform::ScrollView*>(&view))
                   return list->isDragging() || list->isDecelerating();
               return false;
           }) != nullptr;
}

// A list of most of the screen's height with no row in sight and no placeholder saying why.
std::shared_ptr<platform::ScrollView> GalleryFixture::blankList() const {
    if (find<QVPlaceholderView>()) return nullptr;
    return find<platform::ScrollView>([](const platform::ScrollView& list) {
        if (list.bounds().height() < 300) return false;
        if (auto table = dynamic_cast<const platform::TableView*>(&list))
            return table->visibleCells().empty() && !table->tableHeaderView();
        if (auto collection = dynamic_cast<const platform::CollectionView*>(&list))
            return collection->visibleCells().empty();
        return false;
    });
}

void GalleryFixture::picture(const std::string& name) {
    settle();
    qvtest::runMainLoopUntil([&] { return !loading() && !blankList(); }, kContentWait);
    settle();
    if (auto list = blankList()) ADD_FAILURE() << name << ".png: a blank list " << list->describe();
    const auto screen = platform::ScreenRenderer::renderScreen();
    const auto png = screen.pngData();
    ASSERT_TRUE(png) << name << ": the screen was not drawn";
    std::ofstream(galleryFolder() / (name + ".png"), std::ios::binary) << *png;
    for (const auto& fault : PictureReview::faults())
        ADD_FAILURE() << name << ".png: " << fault;
    for (const auto& button : faintBarButtons(screen))
        ADD_FAILURE() << name << ".png: a bar button that hardly shows against what lies behind it "
                      << button->describe();
}

// A bar button whose icon or title differs little in colour from the bar or picture around it.
std::vector<std::shared_ptr<platform::BarButton>>
GalleryFixture::faintBarButtons(const platform::PixelBuffer& screen) const {
    std::vector<std::shared_ptr<platform::BarButton>> faint;
    const auto device = platform::Screen::mainScreen();
    const double scale = device->scale();
    const double middle = device->bounds().midX();
    const auto pixel = [&](double x, double y) {
        const int px = std::clamp(static_cast<int>(x * scale), 0, screen.width() - 1);
        const int py = std::clamp(static_cast<int>(y * scale), 0, screen.height() - 1);
        return screen.rgbaAt(px, py);
    };
    visitVisibleViews([&](const std::shared_ptr<platform::View>& view) {
        auto button = std::dynamic_pointer_cast<platform::BarButton>(view);
        if (!button || !button->isEnabled()) return false;
        const auto frame = button->convertRectToView(button->bounds(), nullptr);
        // Beside the button, on the side towards the bar's middle.
        const double besideX = frame.midX() < middle ? frame.maxX() + 6 : frame.minX() - 6;
        const auto around = pixel(besideX, frame.midY());
        int strongest = 0;
        for (double y = frame.minY(); y < frame.maxY(); y += 0.5)
            for (double x = frame.minX(); x < frame.maxX(); x += 0.5) {
                const auto ink = pixel(x, y);
                int difference = 0;
                for (int channel = 0; channel < 3; ++channel)
                    difference += std::abs(ink[channel] - around[channel]);
                strongest = std::max(strongest, difference);
            }
        if (strongest < kFaintDifference) faint.push_back(button);
        return false;
    });
    return faint;
}

void GalleryFixture::signIn(const std::string& prefix) {
    const auto [email, password] = qvtest::firstSignInSheetMember(folder / "server");
    closeNotificationsPrompt();
    if (!prefix.empty()) picture(prefix + "-landing");
    ASSERT_NO_FATAL_FAILURE(openEmailPage());
    type(email);
    if (!prefix.empty()) picture(prefix + "-email");
    type("", true);
    ASSERT_TRUE(waitFor([&] {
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
    ASSERT_TRUE(waitFor([&] { return !find<QVPushNotificationsPopup>(); }));
    settle();
}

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

bool GalleryFixture::tapText(const std::string& text, bool anyCase) {
    std::shared_ptr<platform::Label> found;
    if (!waitFor([&] { return (found = label(text, anyCase)) != nullptr; })) return false;
    return tap(found);
}

bool GalleryFixture::tap(const std::shared_ptr<platform::View>& view) {
    const bool tapped = view && presentationtest::tapVisiblePartOf(view);
    settle();
    return tapped;
}

void GalleryFixture::type(const std::string& text, bool pressReturn) {
    auto input = std::dynamic_pointer_cast<platform::TextInput>(
        platform::KeyboardDriver::shared().responder());
    ASSERT_TRUE(input) << "the keyboard types into nothing";
    for (char c : text)
        input->insertText(std::string(1, c));
    if (pressReturn) input->pressReturn();
    settle();
}

bool GalleryFixture::waitFor(const std::function<bool()>& condition) {
    return qvtest::runMainLoopUntil(condition);
}

void GalleryFixture::settle() {
    presentationtest::drainMainQueue();
    qvtest::runMainQueueUntilEmpty();
    platform::WindowStack::shared().layoutVisibleWindows();
}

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

bool GalleryFixture::tapBack() {
    auto bar = find<platform::NavigationBar>();
    if (!bar) return false;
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
        const auto action = layout.actionAtPoint(point);
        const bool tapped = action && alert->tapActionWithTitle(action->title().value_or(""));
        settle();
        return tapped;
    }
    return false;
}

void GalleryFixture::visitVisibleViews(
    const std::function<bool(const std::shared_ptr<platform::View>&)>& visit) const {
    const auto windows = platform::WindowStack::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (visitShown(*it, visit)) return;
    }
}

} // namespace gallerytest
