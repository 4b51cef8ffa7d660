#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"
#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"
#include "Platform/Container/AssemblyClass.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/HTTPSession.h"
#include "Platform/Storage/ObjectCache.h"
#include "bench/FeedPage.h"
#include "bench/TemporaryHome.h"
#include "tests/support/LoopbackServer.h"

#include <benchmark/benchmark.h>

#include <memory>

// The feed storage's first page on the loopback server, from the request to the blocks on the
// main queue with the list "feed" written to the object cache, and the three parts of that road
// on their own: the HTTP exchange (libcurl to 127.0.0.1, bytes only), parsing the answer and
// mapping it to blocks, and writing the 50 blocks as the cached list. Every run counts on an
// empty memory layer of the cache, as at launch.

namespace {

constexpr double kWaitSeconds = 60;

// The registry's services against a loopback server that answers every feed request with the
// 50-block page.
struct FeedStorageRig {
    FeedStorageRig() {
        qvbench::temporaryHome();
        server.route("GET", "/api/v1/stream/summary/", 200, qvbench::feedPage());
        auto creator =
            std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services->requestCreator());
        creator->baseURLString = server.baseURL() + "api/v1/";
    }

    // Runs the main queue until every list change issued so far is on disk.
    bool settleLists() {
        bool done = false;
        QVObjectsListCache::cachedObjectsForObjectsListWithIdentifierCompletionBlock(
            "feed-bench-settle", [&](auto) { done = true; });
        return platform::RunLoop::main().runUntil([&] { return done; }, kWaitSeconds);
    }

    qvtest::LoopbackServer server;
    platform::Container container{std::vector{platform::AssemblyClass::of<QVServicesAssembly>()}};
    std::shared_ptr<QVServicesAssembly> services = container.assembly<QVServicesAssembly>();
};

void BM_FeedStorageFirstPage(benchmark::State& state) {
    FeedStorageRig rig;
    auto storage = rig.services->feedStorageService();
    for (auto _ : state) {
        state.PauseTiming();
        platform::ObjectCache::shared()->removeAllObjects();
        state.ResumeTiming();
        size_t blocks = 0;
        bool answered = false;
        storage->fetchInitialFeedBlocksWithCompletion(
            [&](std::optional<QVFeedStorageService::Blocks> page, std::optional<QVError> error) {
                if (!error && page) blocks = page->size();
                answered = true;
            });
        if (!platform::RunLoop::main().runUntil([&] { return answered; }, kWaitSeconds) ||
            !rig.settleLists()) {
            state.SkipWithError("no answer");
            break;
        }
        if (blocks != static_cast<size_t>(qvbench::kFeedPageBlocks)) {
            state.SkipWithError("blocks went missing");
            break;
        }
    }
}
BENCHMARK(BM_FeedStorageFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FeedStorageNetwork(benchmark::State& state) {
    FeedStorageRig rig;
    auto url = platform::URL::parse(rig.server.baseURL() + "api/v1/");
    platform::HTTPSession session(*url);
    for (auto _ : state) {
        size_t bytes = 0;
        bool answered = false;
        session.startTask(
            session.makeRequest(platform::HTTPMethod::GET, "stream/summary/",
                                nlohmann::json::object()),
            [&](const platform::HTTPResponse& response, std::optional<QVError> error) {
                if (!error) bytes = response.body.size();
                answered = true;
            });
        if (!platform::RunLoop::main().runUntil([&] { return answered; }, kWaitSeconds) ||
            bytes != qvbench::feedPage().size()) {
            state.SkipWithError("no answer");
            break;
        }
    }
}
BENCHMARK(BM_FeedStorageNetwork)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FeedStorageParseAndMap(benchmark::State& state) {
    for (auto _ : state) {
        auto page = platform::parseJSON(qvbench::feedPage());
        if (!page || !page->is_object()) {
            state.SkipWithError("parse failed");
            break;
        }
        auto blocks = QVFeedBlocksFactory::feedBlocksForStream((*page)["stream"]);
        benchmark::DoNotOptimize(blocks);
    }
}
BENCHMARK(BM_FeedStorageParseAndMap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FeedStorageCacheWrite(benchmark::State& state) {
    FeedStorageRig rig;
    auto cache = rig.services->cacheService();
    const auto page = platform::parseJSON(qvbench::feedPage());
    const auto blocks =
        QVContentObjects::baseObjects(QVFeedBlocksFactory::feedBlocksForStream(page->at("stream")));
    for (auto _ : state) {
        state.PauseTiming();
        platform::ObjectCache::shared()->removeAllObjects();
        state.ResumeTiming();
        bool written = false;
        cache->cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
            "feed", blocks, [&](auto) { written = true; });
        if (!platform::RunLoop::main().runUntil([&] { return written; }, kWaitSeconds) ||
            !rig.settleLists()) {
            state.SkipWithError("not written");
            break;
        }
    }
}
BENCHMARK(BM_FeedStorageCacheWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
