/*
 * Measures how fast messages travel from a publish/subscribe server to a client's listener within
 * one process. A publisher thread hands messages to the server while the benchmark's thread turns
 * the main run loop, which delivers them to the listener. The listener's counter ties the two
 * sides together: it holds the publisher back when the reader lags, and it ends the pass when the
 * last message is in.
 */
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/PubSub/PubSubClient.h"
#include "Platform/Net/PubSub/PubSubListener.h"
#include "Platform/Net/PubSub/PubSubMessage.h"
#include "Platform/Net/PubSub/PubSubStatus.h"
#include "Server/PubSub/PubSubServer.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int kPubSubMessages = 10'000;
// The service keeps 100 messages per channel; the publisher stays within that of the reader.
constexpr int kPubSubWindow = 90;

class CountingListener : public platform::PubSubListener {
public:
    void clientDidReceiveMessage(platform::PubSubClient&,
                                 const platform::PubSubMessage& message) override {
        const auto& payload = *message.payload;
        const auto n = payload.isObject() ? payload.find("n") : std::nullopt;
        // Messages are numbered from 0, so the number must equal the count received before this
        // one. A lost, repeated or swapped message clears the flag, which stays cleared for the
        // rest of the run.
        if (!n || !n->isNumber() || n->number() != received) inOrder = false;
        ++received;
        // Wakes the publisher, which may be waiting for the count to move.
        received.notify_all();
    }
    void clientDidReceiveStatus(platform::PubSubClient&,
                                const platform::PubSubStatus& status) override {
        if (status.category == platform::PubSubStatusCategory::Connected) connected = true;
    }

    // Atomic because the publisher thread reads it and waits on it; the two flags below are not
    // shared with that thread.
    std::atomic<int> received{0};
    bool inOrder = true;
    bool connected = false;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// 10,000 messages published on the loopback server (in this process) and received in order by
// the client's listener on the main queue. CPU time counts the whole process: server, HTTP
// worker, client and listener.
void BM_PubSubDeliversMessagesToTheListener(benchmark::State& state) {
    qvserver::PubSubServerOptions options;
    options.subscribeKey = "sub-c-bench";
    options.publishKey = "pub-c-bench";
    qvserver::PubSubServer server(options);
    if (server.start() <= 0) {
        state.SkipWithError("the server did not start");
        return;
    }
    platform::PubSubConfiguration configuration;
    configuration.origin = server.origin();
    configuration.subscribeKey = options.subscribeKey;
    configuration.uuid = "bench-reader";
    auto client = platform::PubSubClient::clientWithConfiguration(configuration);
    auto listener = std::make_shared<CountingListener>();
    client->addListener(listener);
    client->subscribeToChannels({"bench"}, false);
    // Publishing starts after the client reports its connection, so connecting is kept out of the
    // timings.
    if (!platform::RunLoop::main().runUntil([&] { return listener->connected; }, 10)) {
        state.SkipWithError("the client did not connect");
        return;
    }

    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        // Reset before the publisher starts, because both the window and the order check compare
        // message numbers with this count.
        listener->received = 0;
        const double cpuStart = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::thread publisher([&] {
            for (int n = 0; n < kPubSubMessages; ++n) {
                // Message 90 waits while nothing has been received and goes out once the count is
                // 1. If the count changes between the load and the wait, the wait returns at once,
                // so no wake-up is missed.
                for (int seen = listener->received; n - seen >= kPubSubWindow;
                     seen = listener->received)
                    listener->received.wait(seen);
                server.publish("bench", {{"n", n}, {"text", "A message of ordinary length."}});
            }
        });
        const bool done = platform::RunLoop::main().runUntil(
            [&] { return listener->received == kPubSubMessages; }, 120);
        // The thread must be joined before it goes out of scope, or its destructor would end the
        // process.
        publisher.join();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += cpuSeconds() - cpuStart;
        if (!done) {
            state.SkipWithError("not every message arrived");
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["messages_per_s"] = kPubSubMessages * iterations / wall;
    state.counters["cpu_s"] = cpu / iterations;
    // Linux gives this figure in KiB, and it is the peak of the whole process so far, including
    // any benchmark that ran earlier in it.
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["in_order"] = listener->inOrder ? 1 : 0;
}
BENCHMARK(BM_PubSubDeliversMessagesToTheListener)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
