#include "Platform/Foundation/JSON.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatService.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The sample server with 50 loopback clients at once, each on its own keep-alive connection and
// signed in with a session of its own: requests per second of the home feed's first page (50
// items), and of chat messages sent through the REST API and delivered by the publish/subscribe
// service to a member's subscribe long poll; then the memory the server holds after 100,000
// messages.

namespace {

constexpr int kClients = 50;
constexpr int kRequestsPerClient = 20;
constexpr const char* kLiora = "prof_liora_vantresse";
constexpr const char* kCaspian = "prof_caspian_aldermere";
// A request or a delivery that stalls fails the run this soon instead of taking the library's
// five minutes, or for ever.
constexpr auto kRequestBound = std::chrono::seconds(30);
constexpr auto kDeliveryBound = std::chrono::seconds(60);
// What the client's libcurl asks for: the server compresses its answers as the client sees them.
constexpr const char* kClientAcceptEncoding = "deflate, gzip, br, zstd";

void boundRequests(httplib::Client& client) {
    client.set_connection_timeout(kRequestBound);
    client.set_read_timeout(kRequestBound);
    client.set_write_timeout(kRequestBound);
}

// One client's keep-alive connection.
void keepAlive(httplib::Client& client) {
    boundRequests(client);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
}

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
        // Every client's connection and the held subscribe request each keep a thread.
        options.workerThreads = 2 * kClients;
        options.pubSubHoldSeconds = 2;
        // The clients are sessions of one member, each sending as fast as it can: the member's
        // write rate is not what is measured.
        options.memberWriteBurst = std::numeric_limits<double>::infinity();
        server = std::make_unique<server::SampleServer>(options);
        server->start();
        for (int i = 0; i < kClients; ++i)
            tokens.push_back(signIn("liora.vantresse%40members.example", "Harbor-Lantern-47"));
    }
    ~FeedServer() {
        server.reset();
        std::filesystem::remove_all(folder_);
    }

    std::unique_ptr<server::SampleServer> server;
    std::vector<std::string> tokens;

    // A member's messenger configuration, as the client fetches it.
    nlohmann::json messengerConfiguration(const std::string& email, const std::string& password) {
        httplib::Client client("127.0.0.1", server->port());
        boundRequests(client);
        httplib::Headers headers = {{"Authorization", "Token " + signIn(email, password)}};
        auto answer = client.Get("/api/v1/messenger/config/", headers);
        return answer ? nlohmann::json::parse(answer->body) : nlohmann::json();
    }

private:
    std::string signIn(const std::string& email, const std::string& password) {
        httplib::Client client("127.0.0.1", server->port());
        boundRequests(client);
        auto answer = client.Post("/api/v1/auth/", "email=" + email + "&password=" + password,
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
                keepAlive(client);
                httplib::Headers headers = {{"Authorization", "Token " + feed.tokens[size_t(i)]},
                                            {"Accept-Encoding", kClientAcceptEncoding}};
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

// One member's subscribe long poll over their "messages" group, counting the chat messages it
// receives.
class MessageReader {
public:
    MessageReader(int port, const nlohmann::json& configuration) : client_("127.0.0.1", port) {
        const auto& keys = configuration["keys"];
        path_ = "/v2/subscribe/" + keys["subscribeKey"].get<std::string>() +
                "/,/0?uuid=" + keys["uuid"].get<std::string>() +
                "&channel-group=" + configuration["channels"]["messages"].get<std::string>() +
                "&auth=" + keys["apiKey"].get<std::string>();
        client_.set_read_timeout(std::chrono::seconds(10));
        poll();
    }

    struct Reading {
        int seen = 0;
        // When the last answer that brought messages arrived.
        std::chrono::steady_clock::time_point lastArrival;
    };

    // Polls until `expected` more messages arrived (unknown while negative), the service stops
    // answering or `deadline` passes.
    Reading read(const std::atomic<int>& expected, std::chrono::steady_clock::time_point deadline) {
        Reading reading;
        for (;;) {
            const int target = expected.load();
            if (target >= 0 && reading.seen >= target) return reading;
            if (std::chrono::steady_clock::now() >= deadline) return reading;
            auto answer = poll();
            if (!answer.is_object()) return reading;
            if (answer["m"].empty()) continue;
            reading.seen += static_cast<int>(answer["m"].size());
            reading.lastArrival = std::chrono::steady_clock::now();
        }
    }

private:
    nlohmann::json poll() {
        auto answer = client_.Get(path_ + "&tt=" + cursor_ + "&tr=4");
        if (!answer || answer->status != 200) return nullptr;
        auto body = nlohmann::json::parse(answer->body, nullptr, false);
        if (body.is_discarded()) return nullptr;
        cursor_ = body["t"]["t"].get<std::string>();
        return body;
    }

    httplib::Client client_;
    std::string path_;
    std::string cursor_ = "0";
};

// Each client sends to a group chat of its own with the reader, so no channel holds more than
// one client's messages between two polls (the service keeps 100 per channel).
void BM_ChatMessageSentAndDeliveredWith50Clients(benchmark::State& state) {
    static FeedServer chat;
    static std::vector<std::string> chatIDs = [] {
        std::vector<std::string> ids;
        server::ChatService chats(chat.server->context());
        for (int i = 0; i < kClients; ++i)
            ids.push_back(
                chats.createGroup(kLiora, "Desk " + std::to_string(i), {kCaspian}).chatID);
        return ids;
    }();
    MessageReader reader(
        chat.server->port(),
        chat.messengerConfiguration("caspian.aldermere%40members.example", "Copper-Meadow-19"));
    constexpr int kMessagesPerClient = 20;
    std::atomic<int> failures{0};
    // The server takes a message id it has seen as the same send again and publishes nothing, so
    // every repetition in the process sends ids of its own.
    static int run = 0;
    for (auto _ : state) {
        const std::string prefix = "bench-" + std::to_string(++run) + "-";
        // A send refused or lost on its way (a kept-alive connection the server closed as it was
        // reused) is never delivered, so the reader waits for the sends that were answered.
        std::atomic<int> accepted{0};
        std::atomic<int> expected{-1};
        MessageReader::Reading delivered;
        const auto start = std::chrono::steady_clock::now();
        std::thread readerThread(
            [&] { delivered = reader.read(expected, start + kDeliveryBound); });
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, i] {
                httplib::Client client("127.0.0.1", chat.server->port());
                keepAlive(client);
                httplib::Headers headers = {{"Authorization", "Token " + chat.tokens[size_t(i)]}};
                for (int n = 0; n < kMessagesPerClient; ++n) {
                    std::string form = "identifier=" + chatIDs[size_t(i)] +
                                       "&local_uuid=" + prefix + std::to_string(i) + "-" +
                                       std::to_string(n) +
                                       "&message=Shall%20we%20review%20the%20allocation%3F";
                    auto answer = client.Post("/api/v1/messenger/publish/", headers, form,
                                              "application/x-www-form-urlencoded");
                    if (answer && answer->status == 200)
                        ++accepted;
                    else
                        ++failures;
                }
            });
        }
        for (auto& client : clients)
            client.join();
        expected = accepted.load();
        readerThread.join();
        if (delivered.seen < expected) {
            state.SkipWithError(("only " + std::to_string(delivered.seen) + " of the " +
                                 std::to_string(expected) + " messages sent were delivered")
                                    .c_str());
            return;
        }
        // The reader's last poll can be held by the service after the last message arrived
        // while the senders were still finishing: that wait is not delivery.
        state.SetIterationTime(
            std::chrono::duration<double>(delivered.lastArrival - start).count());
    }
    state.SetItemsProcessed(state.iterations() * kClients * kMessagesPerClient);
    state.counters["failures"] = failures.load();
}
BENCHMARK(BM_ChatMessageSentAndDeliveredWith50Clients)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// 100,000 messages sent in one chat through the server's chat service (stored and published):
// the process's resident memory before and after. The service keeps a bounded number per
// channel, so the growth is the database's page cache and nothing per message. Unoptimised
// builds (the tests' run of every benchmark) send a twentieth of them.
void BM_MemoryAfter100000Messages(benchmark::State& state) {
#ifdef NDEBUG
    constexpr int kMessages = 100'000;
#else
    constexpr int kMessages = 5'000;
#endif
    for (auto _ : state) {
        FeedServer fresh;
        server::ChatService chats(fresh.server->context());
        std::string chatID = chats.oneToOne(kLiora, kCaspian).chatID;
        const double before = residentMiB();
        for (int n = 0; n < kMessages; ++n)
            chats.send(kLiora, chatID, "bench-" + std::to_string(n),
                       "Shall we review the allocation?", std::nullopt);
        state.counters["rss_before_MiB"] = before;
        state.counters["rss_after_MiB"] = residentMiB();
        state.counters["messages"] = kMessages;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_MemoryAfter100000Messages)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
