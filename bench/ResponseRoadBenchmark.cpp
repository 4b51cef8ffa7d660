#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionCheckerImplementation.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/JSONParser.h"
#include "Platform/Net/HTTPResponse.h"
#include "bench/FeedPage.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <memory>

// A feed page's answer the way a request receives it: the body bytes of an HTTP response parsed
// as the HTTP layer parses them, the envelope validated, the row's answer mapped to blocks. Each
// iteration also times simdjson's DOM parse of the same bytes, so the "ratio" counter (the road
// over that parse) compares the two under the same load. Iteration time is the road's alone.

namespace {

using RoadClock = std::chrono::steady_clock;

double roadSeconds(RoadClock::time_point start, RoadClock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

// The 50-block page inside the server's envelope, as "stream/summary/" sends it.
std::string feedAnswerBody() {
    auto page = platform::parseJSON(qvbench::feedPage());
    (*page)["status"] = {{"isSuccess", true}};
    (*page)["version"] = {{"isUpgradeAvailable", false}, {"isUpgradeRequired", false}};
    return page->dump();
}

size_t feedAnswerBlocks(const std::string& body, QVResponseValidator& validator) {
    platform::HTTPResponse response;
    response.statusCode = 200;
    response.body = body;
    if (auto document = platform::JSONDocument::parse(response.body))
        response.document = std::make_shared<const platform::JSONDocument>(std::move(*document));
    size_t blocks = 0;
    validator.validateResponseCompletion(
        response.document.get(), [&](std::shared_ptr<QVResponseStatus> status, auto error) {
            if (error) return;
            auto stream =
                std::get<0>(QVFeedRequest::Answer::map(response.document->root(), status));
            blocks = stream.size();
            benchmark::DoNotOptimize(stream);
        });
    return blocks;
}

void BM_FeedAnswerToModels(benchmark::State& state) {
    const std::string body = feedAnswerBody();
    const simdjson::padded_string padded(body);
    simdjson::dom::parser parser;
    QVResponseValidator validator;
    validator.versionChecker = std::make_shared<QVVersionCheckerImplementation>();
    double parseTotal = 0;
    double roadTotal = 0;
    for (auto _ : state) {
        const auto parseStart = RoadClock::now();
        simdjson::dom::element root;
        if (parser.parse(padded).get(root) != simdjson::SUCCESS) state.SkipWithError("parse");
        benchmark::DoNotOptimize(root);
        const auto roadStart = RoadClock::now();
        const size_t blocks = feedAnswerBlocks(body, validator);
        const auto roadEnd = RoadClock::now();
        if (blocks != static_cast<size_t>(qvbench::kFeedPageBlocks))
            state.SkipWithError("blocks went missing");
        parseTotal += roadSeconds(parseStart, roadStart);
        roadTotal += roadSeconds(roadStart, roadEnd);
        state.SetIterationTime(roadSeconds(roadStart, roadEnd));
    }
    if (parseTotal > 0) state.counters["ratio"] = roadTotal / parseTotal;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_FeedAnswerToModels)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
