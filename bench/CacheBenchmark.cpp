#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/Storage/Statement.h"
#include "Platform/Storage/Transaction.h"
#include "bench/TemporaryHome.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

// A 500-object list written through the object cache and read back with the memory layer cold,
// against the same rows inserted and selected with plain SQLite, each in one transaction as the
// cache does. The "ratio" counter of the cache run is its time over the plain run's on disk (both
// runs in one process, the plain ones first); the plain run in memory shows what the file costs.

namespace {

constexpr int kObjects = 500;

QVObjectsListCache::Objects makeObjects() {
    QVObjectsListCache::Objects objects;
    for (int i = 0; i < kObjects; ++i) {
        auto object = std::make_shared<QVFeedObject>();
        object->uniqueID = "news_" + std::to_string(i);
        object->slug = "a-news-item-about-markets-" + std::to_string(i);
        object->type = "NEWS";
        object->objectDescription = "Financial Times";
        object->createdDate = QVDate(std::chrono::seconds(1'488'363'630 + i));
        object->updatedDate = object->createdDate;
        object->bookmarkInfo = std::make_shared<QVBookmarkInfo>();
        object->bookmarkInfo->bookmarkID = "bm_" + std::to_string(i);
        object->bookmarkInfo->isBookmarked = i % 2 == 0;
        objects.push_back(std::move(object));
    }
    return objects;
}

using Clock = std::chrono::steady_clock;

// Seconds per iteration of the plain run, for the cache run's ratio.
double gRawSeconds = 0;

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void BM_RawSQLiteListWriteRead(benchmark::State& state) {
    // The rows the cache writes: each object's archive, then the list.
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<std::string> keys;
    for (const auto& object : makeObjects()) {
        keys.push_back("QVFeedObject_" + *object->uniqueID);
        rows.emplace_back(keys.back(), object->archivedValue().dump());
    }
    rows.emplace_back("QVObjectsList_bench", nlohmann::json{{"identifiers", keys}}.dump());

    std::optional<QVError> error;
    const bool inMemory = state.range(0) == 1;
    platform::Database::OpenOptions options;
    options.writeAheadLog = !inMemory;
    auto database = platform::Database::open(inMemory ? std::filesystem::path(":memory:")
                                                      : qvbench::temporaryHome() / "Raw.sqlite",
                                             options, error);
    if (!error) {
        error = database->exec("PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS objects "
                               "(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    }
    if (error) {
        state.SkipWithError(error->localizedDescription().c_str());
        return;
    }
    auto insert = database->prepare("INSERT OR REPLACE INTO objects VALUES (?1, ?2)", error);
    auto select = database->prepare("SELECT value FROM objects WHERE key = ?1", error);
    size_t bytes = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        {
            platform::Transaction transaction(*database, error);
            for (const auto& [key, value] : rows) {
                insert->reset();
                insert->bindText(1, key).bindText(2, value);
                insert->step(error);
            }
            if (!error) error = transaction.commit();
        }
        {
            platform::Transaction transaction(*database, error);
            for (const auto& [key, value] : rows) {
                select->reset();
                select->bindText(1, key);
                if (select->step(error)) bytes += select->columnText(0).size();
            }
            if (!error) error = transaction.commit();
        }
    }
    if (error) state.SkipWithError(error->localizedDescription().c_str());
    benchmark::DoNotOptimize(bytes);
    if (!inMemory)
        gRawSeconds = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.SetLabel(inMemory ? "in memory" : "on disk");
}
BENCHMARK(BM_RawSQLiteListWriteRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ObjectCacheListWriteRead(benchmark::State& state) {
    qvbench::temporaryHome();
    int64_t read = 0;
    Clock::duration timed{};
    for (auto _ : state) {
        state.PauseTiming();
        auto objects = makeObjects();
        state.ResumeTiming();
        const auto start = Clock::now();
        QVObjectsListCache::cacheObjectsListWithIdentifierObjects("bench", objects);
        // Nothing holds the objects any more: the read decodes every one from the file.
        objects.clear();
        read += static_cast<int64_t>(
            QVObjectsListCache::cachedObjectsForObjectsListWithIdentifier("bench")->size());
        timed += Clock::now() - start;
    }
    if (read != state.iterations() * kObjects) state.SkipWithError("objects went missing");
    if (gRawSeconds > 0)
        state.counters["ratio"] =
            seconds(timed) / static_cast<double>(state.iterations()) / gRawSeconds;
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ObjectCacheListWriteRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
