#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Platform/Foundation/JSONParser.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <array>
#include <chrono>
#include <string>

// A 50-block home feed page ("stream/summary/") of about 200 KB, from bytes to feed blocks and
// their references, against simdjson's plain DOM parse of the same bytes, the practical limit.
// The "ratio" counter of the mapping run is its time over the parse run's (both in one process,
// the parse first).

namespace {

constexpr int kBlocks = 50;

struct BlockKind {
    const char* type;
    int items;
};

// The mix of a home feed: news most often, every kind at least once. Items carry their bookmark
// state; share texts come from an endpoint of their own, so no item carries them.
constexpr std::array<BlockKind, 10> kKinds = {{{"NEWS", 7},
                                               {"FEATURED_NEWS", 4},
                                               {"EVENT", 6},
                                               {"PROFILE", 6},
                                               {"JOB", 6},
                                               {"SNH", 5},
                                               {"RANKING", 5},
                                               {"FIRM", 5},
                                               {"SYNDICATE", 3},
                                               {"PROMO", 1}}};

nlohmann::json makeItem(const std::string& type, int block, int index) {
    const std::string id = std::to_string(block * 100 + index);
    const std::string uniqueID = type + "_" + id;
    nlohmann::json item = {
        {"id", block * 100 + index},
        {"unique_id", uniqueID},
        {"slug", "an-item-about-institutional-markets-" + id},
        {"type", type},
        {"created", "2017-03-01T10:20:30Z"},
        {"updated", "2017-03-02T08:00:00Z"},
        {"title", "Pension funds raise allocations to private credit as yields fall " + id},
        {"description", "Allocators across Europe and North America said on Tuesday that they "
                        "expect to lift their targets further over the next two years."},
        {"additionalInfo", "Financial News"},
        {"pictureUrl", "https://media.example.com/images/items/" + id + "/picture.jpg"},
        {"thumbUrl", "https://media.example.com/images/items/" + id + "/thumb.jpg"},
        {"contentUrl", "https://www.example.com/content/" + uniqueID + "/"},
        {"sourceUrl", "https://publisher.example.com/articles/2017/03/01/" + id},
        {"bookmarkInfo",
         {{"bookmark_id", index % 3 == 0 ? nlohmann::json("bm_" + id) : nlohmann::json(nullptr)},
          {"is_bookmarked", index % 3 == 0}}},
    };
    if (type == "PROFILE") item["firm_logo"] = "https://media.example.com/firms/" + id + ".png";
    if (type == "FEATURED_NEWS") item["videoUrl"] = "https://www.youtube.com/watch?v=v" + id;
    return item;
}

std::string makeFeedPage() {
    nlohmann::json stream = nlohmann::json::array();
    for (int block = 0; block < kBlocks; ++block) {
        // News every other block, the other kinds in turn between.
        const auto& kind = kKinds[block % 2 == 0 ? 0 : 1 + (block / 2) % (kKinds.size() - 1)];
        const std::string itemType = std::string(kind.type) == "FEATURED_NEWS" ? "NEWS" : kind.type;
        nlohmann::json items = nlohmann::json::array();
        for (int index = 0; index < kind.items; ++index)
            items.push_back(makeItem(itemType, block, index));
        nlohmann::json entry = {{"type", kind.type}, {"items", std::move(items)}};
        if (std::string(kind.type) == "PROFILE") entry["title"] = "People you may know";
        stream.push_back(std::move(entry));
    }
    return nlohmann::json{{"status", {{"code", 0}, {"version", "2.4"}}},
                          {"seq_num", 1234},
                          {"default", true},
                          {"stream", std::move(stream)}}
        .dump();
}

const std::string& feedPage() {
    static const std::string page = makeFeedPage();
    return page;
}

using Clock = std::chrono::steady_clock;

// Seconds per iteration of the parse run, for the mapping run's ratio.
double gParseSeconds = 0;

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void BM_SimdjsonDOMParseFeedPage(benchmark::State& state) {
    const simdjson::padded_string bytes(feedPage());
    simdjson::dom::parser parser;
    const auto start = Clock::now();
    for (auto _ : state) {
        simdjson::dom::element page;
        if (parser.parse(bytes).get(page) != simdjson::SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(page);
    }
    gParseSeconds = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(feedPage().size()));
    state.counters["KB"] = static_cast<double>(feedPage().size()) / 1024.0;
}
BENCHMARK(BM_SimdjsonDOMParseFeedPage)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FeedPageToModels(benchmark::State& state) {
    const std::string& bytes = feedPage();
    size_t blocks = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        auto page = platform::parseJSON(bytes);
        if (!page || !page->is_object()) {
            state.SkipWithError("parse failed");
            break;
        }
        auto stream = QVFeedBlocksFactory::feedBlocksForStream((*page)["stream"]);
        blocks += stream.size();
        benchmark::DoNotOptimize(stream);
    }
    const double perIteration =
        seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    if (blocks != static_cast<size_t>(kBlocks) * state.iterations())
        state.SkipWithError("blocks went missing");
    if (gParseSeconds > 0) state.counters["ratio"] = perIteration / gParseSeconds;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_FeedPageToModels)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The two halves of the mapping run, to show where its time goes: the server bytes to the
// client's JSON DOM, and that DOM to models.
void BM_FeedPageBytesToDOM(benchmark::State& state) {
    for (auto _ : state) {
        auto page = platform::parseJSON(feedPage());
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_FeedPageBytesToDOM)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FeedPageDOMToModels(benchmark::State& state) {
    const auto page = platform::parseJSON(feedPage());
    for (auto _ : state) {
        auto stream = QVFeedBlocksFactory::feedBlocksForStream(page->at("stream"));
        benchmark::DoNotOptimize(stream);
    }
}
BENCHMARK(BM_FeedPageDOMToModels)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
