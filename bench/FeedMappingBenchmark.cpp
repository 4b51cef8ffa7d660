#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/JSONParser.h"
#include "bench/AllocationCounter.h"
#include "bench/FeedPage.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A 50-block home feed page ("stream/summary/") of about 200 KB, and a page of another shape,
// from bytes to feed blocks and their references, against simdjson's plain DOM parse of the same
// bytes, the practical limit; read straight from the parsed document, and through the client's
// JSON DOM.
// The "ratio" counter of the mapping run is its time over simdjson's parse of the same bytes, run
// outside the timing in each of its iterations, so that both meet the same machine load and
// speed. "allocs" and "allocKB" count operator new per page; "heldKB" is what the models of one
// page keep allocated. Allocations are counted in untimed runs after the timed ones, since
// counting adds atomic operations to every new and delete.

namespace {

// Argument 0 is the project's page, 1 the page of another shape.
const std::string& feedPage(const benchmark::State& state) {
    return state.range(0) == 0 ? qvbench::feedPage() : qvbench::otherFeedPage();
}
int blocksOf(const benchmark::State& state) {
    return state.range(0) == 0 ? qvbench::kFeedPageBlocks : qvbench::kOtherFeedPageBlocks;
}

using Clock = std::chrono::steady_clock;

// Allocations per page, over a few runs of `page` made after the timed ones.
template <class Page> void countAllocations(benchmark::State& state, Page&& page) {
    constexpr int kCountedRuns = 4;
    const qvbench::CountingAllocations counting;
    const auto before = qvbench::allocationCount();
    for (int run = 0; run < kCountedRuns; ++run)
        page();
    const auto after = qvbench::allocationCount();
    state.counters["allocs"] =
        static_cast<double>(after.allocations - before.allocations) / kCountedRuns;
    state.counters["allocKB"] =
        static_cast<double>(after.bytes - before.bytes) / kCountedRuns / 1024.0;
}

// simdjson's DOM parse of one page, the baseline.
class SimdjsonParse {
public:
    explicit SimdjsonParse(const std::string& page) : bytes_(page) {}

    bool operator()() {
        simdjson::dom::element page;
        const bool parsed = parser_.parse(bytes_).get(page) == simdjson::SUCCESS;
        benchmark::DoNotOptimize(page);
        return parsed;
    }

private:
    simdjson::padded_string bytes_;
    simdjson::dom::parser parser_;
};

void BM_SimdjsonDOMParseFeedPage(benchmark::State& state) {
    SimdjsonParse simdjsonParse(feedPage(state));
    const auto parse = [&] {
        if (!simdjsonParse()) state.SkipWithError("parse failed");
    };
    for (auto _ : state)
        parse();
    countAllocations(state, parse);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(feedPage(state).size()));
    state.counters["KB"] = static_cast<double>(feedPage(state).size()) / 1024.0;
}
BENCHMARK(BM_SimdjsonDOMParseFeedPage)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The models of one page, read straight from the parsed document.
std::vector<std::shared_ptr<QVFeedBlock>> feedBlocksOfPage(const std::string& bytes) {
    auto page = platform::JSONDocument::parse(bytes);
    if (!page) return {};
    auto stream = page->root().isObject() ? page->root().find("stream") : std::nullopt;
    return stream ? QVFeedBlocksFactory::feedBlocksForStream(*stream)
                  : std::vector<std::shared_ptr<QVFeedBlock>>();
}

// The models of one page through the client's JSON DOM.
std::vector<std::shared_ptr<QVFeedBlock>> feedBlocksOfPageThroughDOM(const std::string& bytes) {
    auto page = platform::parseJSON(bytes);
    if (!page || !page->is_object()) return {};
    return QVFeedBlocksFactory::feedBlocksForStream((*page)["stream"]);
}

template <auto feedBlocksOf> void BM_FeedPageToModels(benchmark::State& state) {
    const std::string& bytes = feedPage(state);
    SimdjsonParse simdjsonParse(bytes);
    size_t blocks = 0;
    bool parsed = true;
    Clock::duration parseTimed{};
    Clock::duration mappingTimed{};
    for (auto _ : state) {
        state.PauseTiming();
        const auto parseStart = Clock::now();
        parsed = simdjsonParse() && parsed;
        parseTimed += Clock::now() - parseStart;
        state.ResumeTiming();
        const auto start = Clock::now();
        {
            auto stream = feedBlocksOf(bytes);
            blocks += stream.size();
            benchmark::DoNotOptimize(stream);
        }
        mappingTimed += Clock::now() - start;
    }
    if (!parsed) state.SkipWithError("parse failed");
    if (blocks != static_cast<size_t>(blocksOf(state)) * state.iterations())
        state.SkipWithError("blocks went missing");
    state.counters["ratio"] = std::chrono::duration<double>(mappingTimed).count() /
                              std::chrono::duration<double>(parseTimed).count();
    countAllocations(state, [&bytes] {
        auto stream = feedBlocksOf(bytes);
        benchmark::DoNotOptimize(stream);
    });
    const qvbench::CountingAllocations counting;
    const auto held = qvbench::allocationCount().liveBytes;
    auto kept = feedBlocksOf(bytes);
    state.counters["heldKB"] =
        static_cast<double>(qvbench::allocationCount().liveBytes - held) / 1024.0;
    benchmark::DoNotOptimize(kept);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK_TEMPLATE(BM_FeedPageToModels, feedBlocksOfPage)
    ->Name("BM_FeedPageToModels")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_FeedPageToModels, feedBlocksOfPageThroughDOM)
    ->Name("BM_FeedPageToModelsThroughDOM")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The two halves of the run through the DOM, to show where its time goes: the server bytes to
// the client's JSON DOM, and that DOM to models.
void BM_FeedPageBytesToDOM(benchmark::State& state) {
    for (auto _ : state) {
        auto page = platform::parseJSON(feedPage(state));
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_FeedPageBytesToDOM)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FeedPageDOMToModels(benchmark::State& state) {
    const auto page = platform::parseJSON(feedPage(state));
    for (auto _ : state) {
        auto stream = QVFeedBlocksFactory::feedBlocksForStream(page->at("stream"));
        benchmark::DoNotOptimize(stream);
    }
}
BENCHMARK(BM_FeedPageDOMToModels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
