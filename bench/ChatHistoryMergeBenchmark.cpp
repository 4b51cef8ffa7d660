/*
 * Times the merge of two overlapping runs of messages, built once before the loop, and stops with
 * an error when the merged order has the wrong length.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatHistoryMerge.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// The newest page of 50 merged into a cached conversation of 5,000 messages whose last 40 it
// shares: the identities and dates taken from the objects, and the merge itself.
void BM_MergeOfAPageIntoALongCachedConversation(benchmark::State& state) {
    constexpr int kCached = 5'000;
    auto messages = [](int from, int to) {
        std::vector<std::shared_ptr<QVBaseObject>> made;
        for (int n = from; n < to; ++n) {
            auto message = std::make_shared<QVChatMessage>();
            message->localUUID = "L" + std::to_string(n);
            // Date and identity both come from n, so a message made for the page matches its
            // cached twin although they are separate objects.
            message->date = QVDate(std::chrono::seconds(n));
            made.push_back(message);
        }
        return made;
    };
    const auto cached = messages(0, kCached);
    // Numbers 4960 to 5009: the first 40 are also in the cache, the last 10 are new.
    const auto page = messages(kCached - 40, kCached + 10);
    for (auto _ : state) {
        auto result = QVChatHistoryMerge::mergePageIntoCached(QVChatHistoryMerge::entriesOf(cached),
                                                              QVChatHistoryMerge::entriesOf(page));
        benchmark::DoNotOptimize(result);
        // 5,000 cached plus 10 new gives 5,010; keeping the shared 40 twice would give 5,050.
        if (result.order.size() != static_cast<size_t>(kCached + 10)) {
            state.SkipWithError("the merge lost or repeated entries");
            return;
        }
    }
}
BENCHMARK(BM_MergeOfAPageIntoALongCachedConversation)->Unit(benchmark::kMicrosecond);

} // namespace
