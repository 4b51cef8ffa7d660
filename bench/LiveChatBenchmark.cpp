#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactory.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "Server/Content/SampleSeeder.h"
#include "Server/Core/SampleServer.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/PubSub/PubSubServer.h"
#include "bench/TemporaryHome.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/ChatMessagesRecordingDelegate.h"

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Another member's messages published on loopback into one chat of a signed-in member, through
// the publish/subscribe wrapper, the chat listener, the chat list and the open conversation's
// storage (which answers them with "viewed" to the sample server) to a recording delegate:
// messages per second, the CPU time of the whole process and of the client alone, and the
// process's resident memory afterwards.

namespace {

constexpr const char* kLiveChatEmail = "liora.vantresse@members.example";
constexpr const char* kLiveChatPartner = "prof_caspian_aldermere";
// The service keeps 100 messages per channel; the publisher stays within that of the reader.
constexpr int kLiveChatWindow = 90;
constexpr double kLiveChatBoundSeconds = 600;
// What the client may spend on 10,000 messages.
constexpr double kLiveChatClientBudgetSeconds = 1.0;
constexpr double kLiveChatBudgetMessages = 10'000;
// A thread takes its creator's name, so the servers' threads all wear the name the benchmark's
// thread has while it makes and starts them.
constexpr const char* kServerThreadName = "qv-server";

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpuSeconds(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) return 0;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The kernel's CPU clock of one thread of this process, from its thread id.
clockid_t threadCpuClock(pid_t tid) {
    constexpr clockid_t kPerThreadSchedulerClock = 6;
    return (~static_cast<clockid_t>(tid) << 3) | kPerThreadSchedulerClock;
}

// The CPU time of the servers' threads alive now. One that ended is counted as the client's, so
// the client's share is never understated.
double serverCpuSeconds() {
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name != kServerThreadName) continue;
        seconds += threadCpuSeconds(threadCpuClock(std::stoi(task.path().filename().string())));
    }
    return seconds;
}

// Runs `make` with the calling thread named as the servers' threads are, then gives it its name
// back.
template <class Make> auto asServerThread(Make make) {
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    pthread_setname_np(pthread_self(), kServerThreadName);
    auto made = make();
    pthread_setname_np(pthread_self(), name);
    return made;
}

double processResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

std::string liveChatPassword(const std::filesystem::path& folder) {
    std::ifstream sheet(folder / server::kSignInSheetName);
    std::string line;
    while (std::getline(sheet, line))
        if (line.starts_with(kLiveChatEmail)) return line.substr(line.find('\t') + 1);
    return {};
}

void BM_LiveMessagesReachTheOpenConversation(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto home = qvbench::temporaryHome();
    const auto folder = home / ("live-chat-" + std::to_string(count));
    std::filesystem::remove_all(folder);
    server::SampleServerOptions options;
    options.dataDirectory = folder / "server";
    options.passwordIterations = 1000;
    options.partner.enabled = false;
    auto sampleServerOwner = asServerThread([&] {
        auto made = std::make_unique<server::SampleServer>(options);
        made->start();
        return made;
    });
    auto& sampleServer = *sampleServerOwner;

    platform::Container container(
        std::vector{platform::AssemblyClass::of<QVServicesAssembly>(),
                    platform::AssemblyClass::of<QVChatMessagesStorageServiceAssembly>()});
    auto services = container.assembly<QVServicesAssembly>();
    std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services->requestCreator())
        ->baseURLString = sampleServer.apiBaseURL();
    auto& loop = platform::RunLoop::main();
    std::optional<std::optional<QVError>> signedIn;
    services->authorizationService()->loginWithEmailAndPasswordCompletion(
        kLiveChatEmail, liveChatPassword(options.dataDirectory),
        [&](std::optional<QVError> error) { signedIn = std::move(error); });
    if (!loop.runUntil([&] { return signedIn.has_value(); }, kLiveChatBoundSeconds) || *signedIn) {
        state.SkipWithError("the member could not sign in");
        return;
    }

    auto chatList = services->chatStorageService();
    std::shared_ptr<QVChat> chat;
    bool created = false;
    chatList->createChatWithUserIDCompletion(
        kLiveChatPartner, [&](std::shared_ptr<QVChat> made, std::optional<QVError>) {
            chat = std::move(made);
            created = true;
        });
    if (!loop.runUntil([&] { return created; }, kLiveChatBoundSeconds) || !chat ||
        !chat->uniqueID) {
        state.SkipWithError("the chat could not be made");
        return;
    }
    std::atomic<int> listed{0};
    services->chatListener()->startListen();
    chatList->listenForMessagesWithHandler([&](const auto&, bool) { ++listed; });
    auto conversation =
        services->chatMessagesStorageServiceFactory()->chatMessagesStorageServiceForChat(chat);
    auto delegate = std::make_shared<qvtest::ChatMessagesRecordingDelegate>();
    std::atomic<int> appended{0};
    delegate->onCall = [&](const std::string& call) {
        if (call == "appendObjects") {
            ++appended;
            appended.notify_all();
        }
    };
    conversation->registerDelegate(delegate);
    conversation->listenForChatEvents();
    conversation->fetchPreviousMessagesInitially(true);
    const std::string group = server::ChannelNames::messagesGroup("prof_liora_vantresse");
    const bool polling = loop.runUntil(
        [&] {
            if (delegate->count("didFetchPreviousMessagesWithCount") == 0) return false;
            for (const auto& request : sampleServer.pubSub().requests())
                if (request.path.starts_with("/v2/subscribe/") &&
                    request.param("channel-group").find(group) != std::string::npos &&
                    !request.param("tt").empty() && request.param("tt") != "0")
                    return true;
            return false;
        },
        kLiveChatBoundSeconds);
    if (!polling) {
        state.SkipWithError("the conversation did not open");
        return;
    }

    const std::string channel = server::ChannelNames::chat(*chat->uniqueID);
    double cpu = 0;
    double serverCpu = 0;
    double publisherCpu = 0;
    double wall = 0;
    int published = 0;
    for (auto _ : state) {
        const int first = published;
        const int base = appended;
        const int listedBase = listed;
        const double cpuStart = processCpuSeconds();
        const double serverCpuStart = serverCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        // The other member's side: its CPU time is not the client's.
        std::thread publisher([&] {
            for (int n = first; n < first + count; ++n) {
                for (int seen = appended; (n - first) - (seen - base) >= kLiveChatWindow;
                     seen = appended)
                    appended.wait(seen);
                // Unique in the process: the object cache outlives each run's server.
                const std::string id = *chat->uniqueID + "-" + std::to_string(n);
                sampleServer.pubSub().publish(
                    channel, {{"id", id},
                              {"local_uuid", "L-" + id},
                              {"chat_id", *chat->uniqueID},
                              {"messageText",
                               "A message of ordinary length, number " + std::to_string(n) + "."},
                              {"sendOn", "2026-01-01T10:00:00Z"},
                              {"sender", {{"profileId", kLiveChatPartner}}}});
            }
            publisherCpu += threadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        });
        const bool done =
            loop.runUntil([&] { return appended >= base + count && listed >= listedBase + count; },
                          kLiveChatBoundSeconds);
        publisher.join();
        published += count;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += processCpuSeconds() - cpuStart;
        serverCpu += serverCpuSeconds() - serverCpuStart;
        if (!done) {
            state.SkipWithError("not every message reached the conversation");
            return;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["messages_per_s"] = count * iterations / wall;
    state.counters["cpu_s"] = cpu / iterations;
    const double clientCpu = (cpu - serverCpu - publisherCpu) / iterations;
    state.counters["client_cpu_s"] = clientCpu;
    state.counters["server_cpu_s"] = serverCpu / iterations;
    // The client's CPU time for 10,000 messages against its budget.
    state.counters["ratio"] =
        clientCpu * (kLiveChatBudgetMessages / count) / kLiveChatClientBudgetSeconds;
    state.counters["rss_MiB"] = processResidentMiB();
    conversation->stopListeningForChatEvents();
    services->chatListener()->stopListen();
    chatList->stopListenEverything();
}
// Each message costs its mapping and cache writes, so the long runs are for optimised builds; the
// others run the shortest, which keeps the path from rotting.
#ifdef NDEBUG
BENCHMARK(BM_LiveMessagesReachTheOpenConversation)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
#else
BENCHMARK(BM_LiveMessagesReachTheOpenConversation)
    ->Arg(1'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
#endif

} // namespace
