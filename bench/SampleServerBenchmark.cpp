#include "Server/Core/SampleServer.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Requests per second of the home feed's first page (50 items), with 50 loopback clients asking
// at once, each on its own keep-alive connection and signed in with a session of its own.

namespace {

constexpr int kClients = 50;
constexpr int kRequestsPerClient = 20;

class FeedServer {
public:
    FeedServer() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quovana-server-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        server::SampleServerOptions options;
        options.dataDirectory = folder_;
        // Signing in is not what is measured.
        options.passwordIterations = 1000;
        server = std::make_unique<server::SampleServer>(options);
        server->start();
        for (int i = 0; i < kClients; ++i)
            tokens.push_back(signIn());
    }
    ~FeedServer() {
        server.reset();
        std::filesystem::remove_all(folder_);
    }

    std::unique_ptr<server::SampleServer> server;
    std::vector<std::string> tokens;

private:
    std::string signIn() {
        httplib::Client client("127.0.0.1", server->port());
        auto answer = client.Post(
            "/api/v1/auth/", "email=liora.vantresse%40members.example&password=Harbor-Lantern-47",
            "application/x-www-form-urlencoded");
        return answer ? nlohmann::json::parse(answer->body).value("token", "") : "";
    }

    std::filesystem::path folder_;
};

void BM_FeedPageWith50Clients(benchmark::State& state) {
    static FeedServer feed;
    std::atomic<int> failures{0};
    for (auto _ : state) {
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, i] {
                httplib::Client client("127.0.0.1", feed.server->port());
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                httplib::Headers headers = {{"Authorization", "Token " + feed.tokens[size_t(i)]}};
                for (int n = 0; n < kRequestsPerClient; ++n) {
                    auto answer = client.Get(
                        "/api/v1/stream/summary/?limit=50&default=0&testData=false", headers);
                    if (!answer || answer->status != 200) ++failures;
                }
            });
        }
        for (auto& client : clients)
            client.join();
    }
    state.SetItemsProcessed(state.iterations() * kClients * kRequestsPerClient);
    state.counters["failures"] = failures.load();
}
BENCHMARK(BM_FeedPageWith50Clients)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
