/*
 * Tests the debug options screen from the router that opens it to the requests sent after a row is
 * chosen. The fixture registers a small storyboard with a source screen and the options screen,
 * and points the request creator at a local server. A test opens the screen through the router,
 * taps a row by its title and sees the screen close. What the row changed is then read from the
 * next feed request the server receives: the end of its user agent and its testData parameter.
 */
#include "Classes/BusinessLogic/Models/Paging/QVFeedPaging.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Feed/QVFeedService.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/DebugOptions/Assembly/QVDebugOptionsAssembly.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsViewController.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouter.h"
#include "Platform/Container/Container.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The screen the options are presented over; its presented controller tells whether they are open.
class DebugOptionsSource final : public QVBaseViewController {
public:
    std::string screenName() override { return "TabBar"; }
};

class DebugOptionsTest : public testing::Test {
protected:
    // The storyboard registry is shared by the whole process, so it is emptied before this
    // fixture's container and scenes go in.
    DebugOptionsTest() {
        auto& registry = platform::StoryboardRegistry::shared();
        registry.removeAll();
        registry.setContainer(container);
        // The segue carries the router's own identifier, so showDebugOptions() finds its way here
        // as long as the two match.
        platform::StoryboardDefinition main("Main");
        main.addScene("TabBar",
                      [](platform::Storyboard&) {
                          return std::static_pointer_cast<platform::ViewController>(
                              std::make_shared<DebugOptionsSource>());
                      })
            .addScene("DebugOptions",
                      [](platform::Storyboard&) {
                          return std::static_pointer_cast<platform::ViewController>(
                              std::make_shared<QVDebugOptionsViewController>());
                      })
            .setInitialScene("TabBar")
            .addSegue("TabBar", QVTabBarRouter::kShowDebugOptionsSegueIdentifier, "DebugOptions",
                      platform::StoryboardSegueKind::Modal);
        registry.registerStoryboard(std::move(main));
        // Set before any test sends a request. The route below is this base followed by
        // stream/summary/.
        std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services()->requestCreator())
            ->baseURLString = server.baseURL() + "api/v1/";
        // A successful answer with an empty stream is enough, as the tests look at the request and
        // not at the feed.
        server.route("GET", "/api/v1/stream/summary/", 200,
                     R"({"status":{"isSuccess":true},"stream":[]})");
        source = std::dynamic_pointer_cast<DebugOptionsSource>(
            platform::Storyboard::storyboardWithName("Main")->instantiateInitialViewController());
        window = std::make_unique<presentationtest::NavigationWindow>(source);
        // The router performs its segue from this screen, which must therefore be the source on
        // show in the window.
        router->setTransitionHandler(source);
    }
    // The window goes first, then the work still queued runs while the scenes are registered, and
    // the registry is emptied last so that nothing passes to the next test.
    ~DebugOptionsTest() override {
        window.reset();
        qvtest::runMainQueueUntilEmpty();
        platform::StoryboardRegistry::shared().removeAll();
    }

    std::shared_ptr<QVServicesAssembly> services() {
        return container->assembly<QVServicesAssembly>();
    }
    // Null when nothing is presented or when the presented screen is of another class. The queue
    // is emptied first, so that the presentation has been carried out.
    std::shared_ptr<QVDebugOptionsViewController> open() {
        router->showDebugOptions();
        qvtest::runMainQueueUntilEmpty();
        return std::dynamic_pointer_cast<QVDebugOptionsViewController>(
            source->presentedViewController());
    }
    // Reads the visible cells, so a row outside the table's visible part would be missing from the
    // titles.
    static std::vector<std::string> rowTitles(QVDebugOptionsViewController& screen) {
        std::vector<std::string> titles;
        for (const auto& cell : screen.tableView()->visibleCells())
            titles.push_back(cell->textLabel()->text());
        return titles;
    }
    // Sends a real tap through the touch synthesizer, then lets the queued work, such as closing
    // the screen, run. A failed assertion here ends this helper and not the test that called it.
    void choose(QVDebugOptionsViewController& screen, const std::string& title) {
        for (const auto& cell : screen.tableView()->visibleCells()) {
            if (cell->textLabel()->text() != title) continue;
            ASSERT_TRUE(platform::TouchSynthesizer().tapView(cell));
            qvtest::runMainQueueUntilEmpty();
            return;
        }
        FAIL() << "no row " << title;
    }
    // The last feed request the server saw.
    qvtest::LoopbackServer::Request requestAFeedPage() {
        bool done = false;
        // The completion ignores its arguments and just marks the end, since the callers want what
        // was sent.
        services()->feedService()->feedWithPagingCompletion(QVFeedPaging{},
                                                            [&](auto&&...) { done = true; });
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return done; }));
        return *server.lastRequest();
    }

    // Declared first and so destroyed last, after the services that hold its address.
    qvtest::LoopbackServer server;
    std::shared_ptr<platform::Container> container =
        std::make_shared<platform::Container>(std::vector<platform::AssemblyClass>{
            platform::AssemblyClass::of<QVServicesAssembly>(),
            platform::AssemblyClass::of<QVDebugOptionsAssembly>()});
    std::shared_ptr<DebugOptionsSource> source;
    std::unique_ptr<presentationtest::NavigationWindow> window;
    std::shared_ptr<QVTabBarRouter> router = std::make_shared<QVTabBarRouter>();
};

TEST_F(DebugOptionsTest, FiveRowsUnderFeedModeEachClosingTheScreen) {
    // Choosing a row closes the screen, so each title needs it opened anew.
    for (const auto& title : {"Test", "Live", "Actual version", "Version update required",
                              "Version update available"}) {
        SCOPED_TRACE(title);
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(rowTitles(*screen), (std::vector<std::string>{"Test", "Live", "Actual version",
                                                                "Version update required",
                                                                "Version update available"}));
        EXPECT_EQ(screen->tableView()->contentInset().top, 20);
        choose(*screen, title);
        EXPECT_FALSE(source->presentedViewController());
    }
}

TEST_F(DebugOptionsTest, TheRowsChangeWhatLaterRequestsSay) {
    struct Case {
        std::string row;
        std::string userAgentEnd;
        std::string testData;
    };
    // Held, as the feed storage holds it: the shared feed service keeps its test mode.
    auto feed = services()->feedService();
    // The order matters, because each row changes one setting and leaves the other as it was.
    // "Test" turns testData on and keeps the " 0.3" of the row before it; "Version update
    // available" changes the ending to " 0.8" and keeps testData on; "Live" turns testData off and
    // keeps " 0.8".
    for (const auto& c : std::vector<Case>{
             {"Version update required", " 0.3", "false"},
             {"Test", " 0.3", "true"},
             {"Version update available", " 0.8", "true"},
             {"Live", " 0.8", "false"},
         }) {
        SCOPED_TRACE(c.row);
        auto screen = open();
        ASSERT_TRUE(screen);
        choose(*screen, c.row);
        const auto request = requestAFeedPage();
        const auto userAgent = request.header("qv-useragent");
        // Guards the unsigned subtraction below, which would wrap around for a user agent shorter
        // than the expected ending.
        ASSERT_GE(userAgent.size(), c.userAgentEnd.size());
        EXPECT_EQ(userAgent.substr(userAgent.size() - c.userAgentEnd.size()), c.userAgentEnd);
        EXPECT_EQ(request.param("testData"), c.testData);
    }
    auto screen = open();
    choose(*screen, "Actual version");
    const auto userAgent = requestAFeedPage().header("qv-useragent");
    // The last ending in force was " 0.8", so its absence shows that the row took the version
    // override back. The actual version is not spelled out, which lets it change without breaking
    // the test.
    EXPECT_NE(userAgent.substr(userAgent.size() - 4), " 0.8");
}

} // namespace
