#include "Classes/BusinessLogic/Models/States/Feed/QVFeedNotificationsState.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedState.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedStreamState.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainModuleAssemblies.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Platform/Container/AssemblyClass.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/UI/ImageCodec.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Window.h"
#include "bench/FeedPage.h"
#include "bench/TemporaryHome.h"
#include "tests/support/LoopbackServer.h"

#include <benchmark/benchmark.h>

#include <memory>

// The home feed screen on the loopback server: from the pull-to-refresh to the 50-block page's
// sections on screen with the visible rows laid out, and one frame of a scroll through the whole
// page (the offset moves on and the table lays out the rows that come into view). Blocks of kinds
// without a submodule yet are left out of the table, as the screen does. The page's pictures come
// from the loopback server too, so no name is looked up and nothing leaves the machine.

namespace {

constexpr double kFeedScreenWaitSeconds = 60;
// About what a flick moves the list in one frame at 60 frames per second.
constexpr double kFeedScreenPointsPerFrame = 40;

constexpr const char* kFeedScreenPictureHost = "https://media.example.com/";

// The page with its pictures on the server at baseURL.
std::string feedScreenPage(const std::string& baseURL) {
    std::string page = qvbench::feedPage();
    const std::string host = kFeedScreenPictureHost;
    for (size_t at = page.find(host); at != std::string::npos; at = page.find(host, at)) {
        page.replace(at, host.size(), baseURL);
        at += baseURL.size();
    }
    return page;
}

// A picture of about the size the rows show.
std::string feedScreenPicture() {
    constexpr int kWidth = 320;
    constexpr int kHeight = 180;
    platform::ImageCodec::Bitmap bitmap{kWidth, kHeight, {}};
    bitmap.rgba.reserve(static_cast<size_t>(kWidth * kHeight * 4));
    for (int i = 0; i < kWidth * kHeight; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {40, 90, static_cast<uint8_t>(i % 256), 255});
    return platform::ImageCodec::encodePNG(bitmap).value_or(std::string());
}

std::vector<platform::AssemblyClass> feedScreenAssemblies() {
    std::vector assemblies{platform::AssemblyClass::of<QVServicesAssembly>(),
                           platform::AssemblyClass::of<QVValidatorsAssembly>(),
                           platform::AssemblyClass::of<QVAnalyticsAssembly>()};
    const auto feed = QVFeedMainModuleAssemblies::all();
    assemblies.insert(assemblies.end(), feed.begin(), feed.end());
    return assemblies;
}

struct FeedScreenRig {
    FeedScreenRig() {
        qvbench::temporaryHome();
        server.route("GET", "/api/v1/stream/summary/", 200, feedScreenPage(server.baseURL()));
        const std::string picture = feedScreenPicture();
        server.route("GET", "/images/*", 200, picture, "image/png");
        server.route("GET", "/firms/*", 200, picture, "image/png");
        server.route("GET", "/api/v1/notifications/", 200,
                     R"({"status":{"isSuccess":true},"records":[],"from":null})");
        auto creator = std::dynamic_pointer_cast<QVRequestCreatorImplementation>(
            container.assembly<QVServicesAssembly>()->requestCreator());
        creator->baseURLString = server.baseURL() + "api/v1/";
        navigation->setViewControllers({screen}, false);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        platform::RunLoop::main().runPending();
    }
    ~FeedScreenRig() { window->setHidden(true); }

    std::shared_ptr<QVFeedMainPresenter> presenter() const {
        return std::dynamic_pointer_cast<QVFeedMainPresenter>(screen->output);
    }
    // Refreshes and waits until both answers are in and the sections are built.
    bool refresh() {
        auto feed = presenter();
        feed->didTriggerPullToRefreshEvent();
        const auto& state = *feed->feedState;
        const bool built = platform::RunLoop::main().runUntil(
            [&] {
                return state.streamState->currentPageFeedBlocks &&
                       state.notificationsState->notifications;
            },
            kFeedScreenWaitSeconds);
        screen->tableView->layoutIfNeeded();
        return built && !screen->sectionItems().empty();
    }

    qvtest::LoopbackServer server;
    platform::Container container{feedScreenAssemblies()};
    std::shared_ptr<QVFeedMainViewController> screen =
        container.assembly<QVFeedMainAssembly>()->viewFeedMainModule();
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<platform::NavigationController>();
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
};

void BM_FeedScreenFirstPage(benchmark::State& state) {
    FeedScreenRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        platform::ObjectCache::shared()->removeAllObjects();
        state.ResumeTiming();
        if (!rig.refresh()) {
            state.SkipWithError("the page was not shown");
            break;
        }
    }
    state.counters["sections"] = static_cast<double>(rig.screen->sectionItems().size());
}
BENCHMARK(BM_FeedScreenFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FeedScreenScrollFrame(benchmark::State& state) {
    FeedScreenRig rig;
    if (!rig.refresh()) {
        state.SkipWithError("the page was not shown");
        return;
    }
    auto& table = *rig.screen->tableView;
    const double end = table.contentSize().height - table.bounds().size.height;
    double offset = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        offset = offset + kFeedScreenPointsPerFrame > end ? 0 : offset + kFeedScreenPointsPerFrame;
        table.setContentOffset({0, offset});
        table.layoutIfNeeded();
        ++frames;
    }
    state.counters["pageHeight"] = table.contentSize().height;
    state.counters["framesPerPage"] = end / kFeedScreenPointsPerFrame;
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_FeedScreenScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace
