#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Cache/QVObjectsList.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/Storage/Statement.h"
#include "Platform/Storage/Transaction.h"
#include "bench/AllocationCounter.h"
#include "bench/TemporaryHome.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <utility>

// A 500-object list written through the object cache and read back with the memory layer cold,
// against the same rows inserted and selected with plain SQLite, each in one transaction as the
// cache does. The cache run's "ratio" counter is its time over the plain round trip's on disk,
// "ratio_memory" over the plain one's with the database in memory; "allocs" counts the cache's
// allocations per round trip.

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
        auto bookmark = std::make_shared<QVBookmarkInfo>();
        bookmark->bookmarkID = "bm_" + std::to_string(i);
        bookmark->isBookmarked = i % 2 == 0;
        object->bookmarkInfo = std::move(bookmark);
        objects.push_back(std::move(object));
    }
    return objects;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The rows the cache writes for the list, byte for byte, written and read back with plain SQLite:
// each object's archive, then the list, inserted in one transaction and selected in another, with
// texts bound and read in place as the cache does.
class RawListStore {
public:
    explicit RawListStore(bool inMemory) {
        QVObjectsList list;
        list.uniqueID = "bench";
        list.identifiers.emplace();
        for (const auto& object : makeObjects()) {
            list.identifiers->push_back(QVBaseObjectCache::cacheKey(*object));
            rows_.emplace_back(list.identifiers->back(), object->archivedText());
        }
        rows_.emplace_back(QVBaseObjectCache::cacheKey(list), list.archivedText());
        platform::Database::OpenOptions options;
        options.writeAheadLog = !inMemory;
        database_ = platform::Database::open(inMemory ? std::filesystem::path(":memory:")
                                                      : qvbench::temporaryHome() / "Raw.sqlite",
                                             options, error);
        if (!error) {
            // Emptied, as the cache is when its benchmark starts: both begin each run with the
            // rows new.
            error = database_->exec("PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS "
                                    "objects (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                                    "DELETE FROM objects");
        }
        if (!error)
            insert_ = database_->prepare("INSERT INTO objects (key, value) VALUES (?1, ?2) "
                                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                         error);
        if (!error) select_ = database_->prepare("SELECT value FROM objects WHERE key = ?1", error);
    }

    // The bytes read back.
    size_t roundTrip() {
        size_t bytes = 0;
        {
            platform::Transaction transaction(*database_, error);
            for (const auto& [key, value] : rows_) {
                insert_->reset();
                insert_->bindTextInPlace(1, key).bindTextInPlace(2, value);
                insert_->step(error);
            }
            if (!error) error = transaction.commit();
        }
        {
            platform::Transaction transaction(*database_, error);
            for (const auto& [key, value] : rows_) {
                select_->reset();
                select_->bindTextInPlace(1, key);
                if (select_->step(error)) bytes += select_->columnTextView(0).size();
            }
            // As the cache does: a statement left on a row would keep its read open, and the
            // log could then never be checkpointed whole until the database closes.
            select_->reset();
            if (!error) error = transaction.commit();
        }
        return bytes;
    }

    std::optional<QVError> error;

private:
    std::vector<std::pair<std::string, std::string>> rows_;
    std::shared_ptr<platform::Database> database_;
    std::shared_ptr<platform::Statement> insert_;
    std::shared_ptr<platform::Statement> select_;
};

void BM_RawSQLiteListWriteRead(benchmark::State& state) {
    const bool inMemory = state.range(0) == 1;
    RawListStore store(inMemory);
    size_t bytes = 0;
    for (auto _ : state) {
        if (store.error) break;
        bytes += store.roundTrip();
    }
    if (store.error) state.SkipWithError(store.error->localizedDescription().c_str());
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.SetLabel(inMemory ? "in memory" : "on disk");
}
BENCHMARK(BM_RawSQLiteListWriteRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration runs the plain round trips too, on disk and in memory, outside the timing, so
// that the ratios compare runs under the same machine load. Allocations are counted throughout,
// so both sides pay for the counting.
void BM_ObjectCacheListWriteRead(benchmark::State& state) {
    const qvbench::CountingAllocations counting;
    qvbench::temporaryHome();
    // Other benchmarks in the process leave their objects in the shared cache; the plain stores
    // hold only the list, so the cache starts from the same.
    platform::ObjectCache::shared()->removeAllObjects();
    std::array<RawListStore, 2> raw = {RawListStore(false), RawListStore(true)};
    std::array<Clock::duration, 2> rawTimed{};
    Clock::duration timed{};
    int64_t read = 0;
    size_t bytes = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < raw.size(); ++i) {
            const auto start = Clock::now();
            bytes += raw[i].roundTrip();
            rawTimed[i] += Clock::now() - start;
        }
        auto objects = makeObjects();
        state.ResumeTiming();
        const auto allocationsBefore = qvbench::allocationCount().allocations;
        auto start = Clock::now();
        QVObjectsListCache::cacheObjectsListWithIdentifierObjects("bench", objects);
        timed += Clock::now() - start;
        // The caller lets its objects go, outside the timing as their making is: nothing holds
        // them any more, so the read decodes every one from the file.
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
        start = Clock::now();
        auto cached = QVObjectsListCache::cachedObjectsForObjectsListWithIdentifier("bench");
        timed += Clock::now() - start;
        allocations += qvbench::allocationCount().allocations - allocationsBefore;
        state.PauseTiming();
        read += static_cast<int64_t>(cached ? cached->size() : 0);
        cached.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(bytes);
    for (const auto& store : raw) {
        if (store.error) state.SkipWithError(store.error->localizedDescription().c_str());
    }
    if (read != state.iterations() * kObjects) state.SkipWithError("objects went missing");
    state.counters["ratio"] = seconds(timed) / seconds(rawTimed[0]);
    state.counters["ratio_memory"] = seconds(timed) / seconds(rawTimed[1]);
    state.counters["allocs"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ObjectCacheListWriteRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
