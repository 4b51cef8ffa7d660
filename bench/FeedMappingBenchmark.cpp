#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/JSONParser.h"
#include "Platform/Net/HTTPTask.h"
#include "bench/AllocationCounter.h"
#include "bench/FeedPage.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// A 50-block home feed page ("stream/summary/") of about 200 KB, a page of another shape, and a
// page as another server would write it, from the HTTP answer's body to feed blocks and their
// references, against simdjson's plain DOM parse of the same bytes, the practical limit; on the
// client's answer path (the body parsed as the HTTP task parses it, the feed request's answer
// mapped from it), and through the client's JSON DOM.
// The "ratio" counter of the mapping run is its time over simdjson's parse of the same bytes, run
// outside the timing in each of its iterations, so that both meet the same machine load and
// speed. "allocs" and "allocKB" count operator new per page; "heldKB" is what the models of one
// page keep allocated. Allocations are counted in untimed runs after the timed ones, since
// counting adds atomic operations to every new and delete.

namespace {

// Argument 0 is the project's page, 1 the page of another shape, 2 the other server's page.
const std::string& feedPage(const benchmark::State& state) {
    switch (state.range(0)) {
    case 0:
        return qvbench::feedPage();
    case 1:
        return qvbench::otherFeedPage();
    default:
        return qvbench::outsideFeedPage();
    }
}
int blocksOf(const benchmark::State& state) {
    switch (state.range(0)) {
    case 0:
        return qvbench::kFeedPageBlocks;
    case 1:
        return qvbench::kOtherFeedPageBlocks;
    default:
        return qvbench::kOutsideFeedPageBlocks;
    }
}

// The page as the HTTP client hands its body over: appended piece by piece as libcurl delivers
// it, so the string's spare room is the one an answer has.
platform::HTTPResponse answerOf(const std::string& page) {
    constexpr size_t kCurlWriteSize = 16 * 1024;
    platform::HTTPResponse answer;
    answer.statusCode = 200;
    for (size_t at = 0; at < page.size(); at += kCurlWriteSize)
        answer.body.append(page, at, std::min(kCurlWriteSize, page.size() - at));
    return answer;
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
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The models of one page on the client's answer path.
std::vector<std::shared_ptr<QVFeedBlock>> feedBlocksOfAnswer(platform::HTTPResponse& answer) {
    if (platform::HTTPTask::parseJSONBody(answer, platform::kMaxJSONDepth)) return {};
    auto blocks = std::get<0>(QVFeedRequest::Answer::map(answer.document->root(), nullptr));
    answer.document.reset();
    return blocks;
}

// The models of one page through the client's JSON DOM.
std::vector<std::shared_ptr<QVFeedBlock>>
feedBlocksOfAnswerThroughDOM(platform::HTTPResponse& answer) {
    auto page = platform::parseJSON(answer.body);
    if (!page || !page->is_object()) return {};
    return QVFeedBlocksFactory::feedBlocksForStream((*page)["stream"]);
}

template <auto feedBlocksOf> void BM_FeedPageToModels(benchmark::State& state) {
    auto answer = answerOf(feedPage(state));
    SimdjsonParse simdjsonParse(answer.body);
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
            auto stream = feedBlocksOf(answer);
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
    countAllocations(state, [&answer] {
        auto stream = feedBlocksOf(answer);
        benchmark::DoNotOptimize(stream);
    });
    const qvbench::CountingAllocations counting;
    const auto held = qvbench::allocationCount().liveBytes;
    auto kept = feedBlocksOf(answer);
    state.counters["heldKB"] =
        static_cast<double>(qvbench::allocationCount().liveBytes - held) / 1024.0;
    // What the models keep of being written to the cache, their archive text let go: nothing.
    const auto unwritten = qvbench::allocationCount().liveBytes;
    {
        std::string archive;
        for (const auto& block : kept)
            block->writeArchivedText(archive);
        benchmark::DoNotOptimize(archive);
    }
    state.counters["keptByWritingKB"] =
        static_cast<double>(qvbench::allocationCount().liveBytes - unwritten) / 1024.0;
    benchmark::DoNotOptimize(kept);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(answer.body.size()));
}
BENCHMARK_TEMPLATE(BM_FeedPageToModels, feedBlocksOfAnswer)
    ->Name("BM_FeedPageToModels")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_FeedPageToModels, feedBlocksOfAnswerThroughDOM)
    ->Name("BM_FeedPageToModelsThroughDOM")
    ->DenseRange(0, 2)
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
BENCHMARK(BM_FeedPageBytesToDOM)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FeedPageDOMToModels(benchmark::State& state) {
    const auto page = platform::parseJSON(feedPage(state));
    for (auto _ : state) {
        auto stream = QVFeedBlocksFactory::feedBlocksForStream(page->at("stream"));
        benchmark::DoNotOptimize(stream);
    }
}
BENCHMARK(BM_FeedPageDOMToModels)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
