/*
 * Builds a signed-in app around a private sample server for one test and takes it down again
 * afterwards. The constructor starts the server in an empty folder, points the app at it through
 * environment variables, installs the app's container and signs a member in; the destructor signs
 * out and undoes this, stopping the server near the end. In between, tests open a tab in the main
 * window or push one scene into a window of its own, then tap, type and fetch. Answers arrive on
 * the main loop, so the helpers drain its queue or run it until a condition holds.
 */
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouter.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Platform/Container/Container.h"
#include "Platform/Device/Application.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/Window.h"
#include "Server/Core/SampleServer.h"
#include "tests/support/MainLoop.h"
#include "tests/support/SampleWorldClock.h"
#include "tests/support/SignInSheet.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPasswordIterations.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace settingstest {

// The order matters: the server's address is in the environment before the container and its
// services are made, and the container is installed before the services are taken from it.
SettingsFixture::SettingsFixture() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The suite and test names form the path, so two tests do not share server data. Clearing the
    // folder removes what an earlier run of the same test left.
    folder = qvtest::TestEnvironment::home() / "settings" / test->test_suite_name() / test->name();
    std::filesystem::remove_all(folder);
    server::SampleServerOptions options;
    options.dataDirectory = folder / "server";
    options.passwordIterations = qvtest::kTestPasswordIterations;
    options.clock = qvtest::sampleWorldClock;
    sampleServer = std::make_unique<server::SampleServer>(options);
    sampleServer->start();
    const auto api = sampleServer->apiBaseURL();
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, api.c_str(), 1);
    // Keeps what stands before "/api/v1/", that is, the scheme, host and port. If that part were
    // missing, find() would return npos and the whole address would be kept.
    const auto origin = api.substr(0, api.find("/api/v1/"));
    setenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable, origin.c_str(), 1);

    KVBSnacks::setSnackBarsQueueEnabled(false);
    platform::Application::shared()->reset();
    QVApplicationStoryboards::registerStoryboards();
    QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
    delegate = std::make_shared<QVAppDelegate>();
    platform::Application::shared()->setDelegate(delegate);
    // Hidden so that the app's own window does not compete with the ones the tests create.
    if (delegate->window) delegate->window->setHidden(true);
    services = QVApplicationContainer::container()->assembly<QVServicesAssembly>();

    // EXPECT, because the ASSERT macros cannot be used in a constructor. A failed sign-in is
    // reported, but the test body still runs.
    EXPECT_TRUE(signInAgain()) << "the sample member did not sign in";
}

bool SettingsFixture::signInAgain() {
    // The credentials come from the sign-in sheet in the server's data folder, so the server has
    // to have been started first.
    const auto [email, password] = qvtest::firstSignInSheetMember(folder / "server");
    // One flag says that an answer came, the other what it was. If no answer comes in time,
    // signedIn is still false and the sign-in counts as failed.
    bool done = false;
    bool signedIn = false;
    services->authorizationService()->loginWithEmailAndPasswordCompletion(
        email, password, [&](std::optional<QVError> error) {
            signedIn = !error;
            done = true;
        });
    waitFor([&] { return done; });
    return signedIn;
}

// Works from the outside in: keyboard, windows and alerts first, then the sign-out, then services,
// delegate and container, and then the server. Signing out needs the services and a main loop that
// still runs, so neither may go earlier.
SettingsFixture::~SettingsFixture() {
    platform::KeyboardDriver::shared().hide();
    window.reset();
    // Ten rounds at most, so a bar that does not go away cannot hang the teardown.
    for (int i = 0; i < 10 && KVBSnacks::sharedInstance()->snacksWindow(); ++i) {
        KVBSnacks::hideActiveSnackBar();
        presentationtest::drainMainQueue();
    }
    if (mainWindow) mainWindow->setHidden(true);
    mainWindow.reset();
    mainNavigation.reset();
    presentationtest::closePresentedAlerts();
    // The next test starts signed out, as its landing expects.
    bool signedOut = false;
    services->authorizationService()->logoutWithCompletion(
        [&signedOut](auto) { signedOut = true; });
    waitFor([&] { return signedOut; });
    // Work queued by the sign-out runs while the services still exist. The second drain, after
    // their release, runs what that release queued.
    qvtest::runMainQueueUntilEmpty();
    services.reset();
    qvtest::runMainQueueUntilEmpty();
    platform::Application::shared()->reset();
    delegate.reset();
    QVApplicationContainer::reset();
    platform::StoryboardRegistry::shared().removeAll();
    platform::CrashReporter::shared()->reset();
    platform::ManagedObjectStore::cleanUp();
    QVReachability::stopMonitoring();
    sampleServer->stop();
    // Cleared so that nothing started later in this process is pointed at the stopped server.
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    unsetenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable);
}

// Runs the main loop instead of sleeping, since a sleeping thread could not deliver the answers
// waited for. The condition is tried repeatedly, so it should be cheap and bear repetition. The
// caller's location is passed on with the wait.
qvtest::WaitOutcome SettingsFixture::waitFor(const std::function<bool()>& condition,
                                             std::source_location where) {
    return qvtest::runMainLoopUntil(condition, qvtest::kWaitSeconds, where);
}

// Draining the queue lets work set off by the touch run before the caller looks at the result.
// Answers from the server may take longer and need waitFor(). The return value tells whether the
// touch was delivered, not what it changed.
bool SettingsFixture::tap(const std::shared_ptr<platform::View>& view) {
    const bool tapped = touches.tapView(view);
    presentationtest::drainMainQueue();
    return tapped;
}

// Inserts one character at a time, so limits on the field apply at each keystroke as they would
// for a person. The text is split by bytes, so it should be plain ASCII.
void SettingsFixture::type(const std::shared_ptr<platform::TextField>& field,
                           const std::string& text) {
    for (char c : text)
        field->insertText(std::string(1, c));
    presentationtest::drainMainQueue();
}

// Asks the account service on each call, so tests use it to see what a save left behind. A failed
// fetch leaves the user null, and the call then lasts the full waiting time and returns null.
std::shared_ptr<QVUser> SettingsFixture::member() {
    std::shared_ptr<QVUser> user;
    services->accountService()->fetchUserWithCompletion(
        [&user](auto fetched, auto) { user = fetched; });
    waitFor([&] { return user != nullptr; });
    return user;
}

std::shared_ptr<platform::ViewController> SettingsFixture::pushMainScene(
    const std::string& scene,
    const std::function<void(const std::shared_ptr<void>& moduleInput)>& configure) {
    auto storyboard =
        platform::Storyboard::storyboardWithName(QVApplicationContainer::kMainStoryboardName);
    auto screen = storyboard->instantiateViewControllerWithIdentifier(scene);
    if (!screen) return nullptr;
    // Configured before the push, so the module has its data by the time its view comes up.
    if (configure) configure(platform::ViewControllerTransitionHandler::moduleInputOf(screen));
    // The blank controller at the bottom gives the screen something to be popped to, which is how
    // tests notice that it has closed. Assigning a new window releases the one from an earlier
    // call.
    window = std::make_unique<presentationtest::NavigationWindow>(
        std::make_shared<platform::ViewController>(), std::make_shared<QVNavigationController>());
    window->navigation->pushViewController(screen, false);
    presentationtest::drainMainQueue();
    return screen;
}

// Looks at the main window opened by openTab(), not at the one made by pushMainScene(); null
// before a tab has been opened.
std::shared_ptr<platform::ViewController> SettingsFixture::topController() const {
    return mainNavigation ? mainNavigation->topViewController() : nullptr;
}

std::shared_ptr<QVWebViewContentViewController> SettingsFixture::webPageOnTop() {
    std::shared_ptr<QVWebViewContentViewController> page;
    // A window from pushMainScene() takes precedence over the main one. The top controller is read
    // again on each poll, and the result stays null if no web page comes up in time.
    waitFor([&] {
        page = std::dynamic_pointer_cast<QVWebViewContentViewController>(
            window ? window->navigation->topViewController() : topController());
        return page != nullptr;
    });
    return page;
}

std::shared_ptr<platform::WebView>
SettingsFixture::webViewOf(const std::shared_ptr<QVWebViewContentViewController>& page) {
    // Passes a null page through as null, so the result of webPageOnTop() can be handed over
    // unchecked.
    return page ? page->webViewContainer()->webView() : nullptr;
}

std::shared_ptr<platform::ViewController> SettingsFixture::openSettingsTab() {
    return openTab("Settings");
}

std::shared_ptr<platform::ViewController> SettingsFixture::openTab(const std::string& title) {
    // The member answered the push prompt at an earlier sign-in.
    services->persistentStorage()->setObjectForKey(
        true, QVTabBarInteractor::kPushNotificationsPermissionsKey);
    auto storyboard =
        platform::Storyboard::storyboardWithName(QVApplicationContainer::kMainStoryboardName);
    mainNavigation = std::dynamic_pointer_cast<platform::NavigationController>(
        storyboard->instantiateInitialViewController());
    if (!mainNavigation) return nullptr;
    // A fixed size gives the same layout on each run.
    mainWindow = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    mainWindow->setRootViewController(mainNavigation);
    mainWindow->makeKeyAndVisible();
    presentationtest::drainMainQueue();
    // Reads the top controller on each call, so it serves both as the check here and as the
    // condition waited for below.
    auto isTabBar = [this] {
        return std::dynamic_pointer_cast<QVTabBarViewController>(topController()) != nullptr;
    };
    auto landing =
        std::dynamic_pointer_cast<platform::TransitionHandler>(mainNavigation->topViewController());
    // If the app has not gone to the tab bar by itself, the landing's own segue is followed. The
    // tab bar's module is configured in the chained block, which returns an empty output because
    // nothing here listens to it.
    if (!isTabBar() && landing) {
        landing->openModuleUsingSegue(QVLandingRouter::QVLandingRouterShowFeedMainSegueIdentifier)
            ->thenChainUsingBlock([](const std::shared_ptr<platform::ModuleInput>& input) {
                if (auto tabs = std::dynamic_pointer_cast<QVTabBarModuleInput>(input))
                    tabs->configureModule();
                return std::shared_ptr<platform::ModuleOutput>();
            });
    }
    if (!waitFor(isTabBar)) return nullptr;
    presentationtest::drainMainQueue();
    auto tabs = std::dynamic_pointer_cast<QVTabBarViewController>(topController());
    const auto& items = tabs->tabBar()->items();
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index]->title() != title) continue;
        // Items and item views share their indexes, so the button belongs to the item whose title
        // matched. The layout gives the button its place before the touch is aimed at it.
        mainWindow->layoutIfNeeded();
        if (!tap(tabs->tabBar()->itemViews()[index])) return nullptr;
        return tabs->selectedViewController();
    }
    return nullptr;
}

// Scrolls through the sections row by row, because a cell has to be brought into view before its
// text can be read. The first exact match wins and is left in view, ready for a tap. A search
// without a match leaves the table scrolled to its last row. The table must not be null.
std::shared_ptr<platform::TableViewCell>
SettingsFixture::rowTitled(const std::shared_ptr<platform::TableView>& table,
                           const std::string& title) {
    for (int64_t section = 0; section < table->numberOfSections(); ++section) {
        for (int64_t row = 0; row < table->numberOfRowsInSection(section); ++row) {
            const auto path = platform::IndexPath::indexPathForRowInSection(row, section);
            table->scrollToRowAtIndexPathAtScrollPositionAnimated(
                path, platform::TableViewScrollPosition::Middle, false);
            table->layoutIfNeeded();
            auto cell = table->cellForRowAtIndexPath(path);
            if (cell && cell->textLabel()->text() == title) return cell;
        }
    }
    return nullptr;
}

// Relies on rowTitled() leaving the cell in view, where a touch can reach it. False means either
// that no row has the title or that the touch did not land.
bool SettingsFixture::tapRowTitled(const std::shared_ptr<platform::TableView>& table,
                                   const std::string& title) {
    auto cell = rowTitled(table, title);
    return cell && tap(cell);
}

} // namespace settingstest
