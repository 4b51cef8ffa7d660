#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainService.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Container/Container.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "Server/Content/SampleSeeder.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/PubSub/PubSubServer.h"
#include "bench/AllocationCounter.h"
#include "bench/TemporaryHome.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The conversation screen on the sample server, in a group chat of 3,000 entries (a tenth cards,
// a few membership events, long paragraphs, Japanese and emoji lines among short ones): the
// screen opened to its first 50 rows laid out, with the object cache empty and then holding the
// page; the climb to the first message (60 older pages), with the time of each prepend and of a
// 40-point scroll frame at 50, 1,000 and 3,000 rows; 200 live messages at 3,000 rows, each from
// its publication to its row laid out; and what is allocated per live message and what stays once
// the screen is closed.

namespace {

constexpr const char* kConversationEmail = "liora.vantresse@members.example";
constexpr double kConversationBoundSeconds = 120;
// The full load is for optimised builds; the others run a tenth of it, which keeps the path
// from rotting.
#ifdef NDEBUG
constexpr int kConversationEntries = 3'000;
constexpr int kConversationLiveMessages = 200;
#else
constexpr int kConversationEntries = 300;
constexpr int kConversationLiveMessages = 20;
#endif
constexpr double kConversationPointsPerFrame = 40;
constexpr int kConversationFramesPerSample = 20;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Of the calling thread.
double mainThreadCPUMicroseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e6 + double(time.tv_nsec) / 1e3;
}

std::string conversationPassword(const std::filesystem::path& folder) {
    std::ifstream sheet(folder / server::kSignInSheetName);
    std::string line;
    while (std::getline(sheet, line))
        if (line.starts_with(kConversationEmail)) return line.substr(line.find('\t') + 1);
    return {};
}

// The line of entry `n`, oldest first.
nlohmann::json conversationBody(int n, const std::vector<nlohmann::json>& cards) {
    static const std::vector<std::string> kLines = {
        "Agreed.",
        "Can you send the deck before Thursday?",
        "東京のチームは来週の会議に参加します。資料は日本語と英語で用意してください。",
        "Great quarter 🎉📈 — drinks on the desk 🍾",
        "Ok 👍",
    };
    nlohmann::json body;
    if (n % 10 == 0 && !cards.empty()) {
        body["messageText"] = "Worth a look";
        body["message_object"] = cards[static_cast<size_t>(n / 10) % cards.size()];
    } else if (n % 17 == 0) {
        std::string paragraph;
        for (int k = 0; k < 12; ++k)
            paragraph += "The allocation committee wants the duration risk spelled out before "
                         "the mandate is renewed, with the stress cases side by side. ";
        body["messageText"] = paragraph;
    } else {
        body["messageText"] = kLines[static_cast<size_t>(n) % kLines.size()];
    }
    return body;
}

// The sample server, the application's storyboards and screen assemblies, the first member
// signed in, and a group chat of 3,000 entries whose conversation opens in a window.
class ConversationRig {
public:
    explicit ConversationRig(int entries = kConversationEntries) {
        const auto home = qvbench::temporaryHome();
        folder_ = home / "conversation-screen";
        std::filesystem::remove_all(folder_);
        server::SampleServerOptions options;
        options.dataDirectory = folder_ / "server";
        options.passwordIterations = 1000;
        options.partner.enabled = false;
        sampleServer_ = std::make_unique<server::SampleServer>(options);
        sampleServer_->start();
        const auto api = sampleServer_->apiBaseURL();
        setenv(QVAPIConfig::kBaseURLEnvironmentVariable, api.c_str(), 1);
        const auto origin = api.substr(0, api.find("/api/v1/"));
        setenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable, origin.c_str(), 1);

        platform::ObjectCache::shared()->removeAllObjects();
        platform::Application::shared()->reset();
        QVApplicationStoryboards::registerStoryboards();
        QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
        delegate_ = std::make_shared<QVAppDelegate>();
        platform::Application::shared()->setDelegate(delegate_);
        if (delegate_->window) delegate_->window->setHidden(true);
        services_ = QVApplicationContainer::container()->assembly<QVServicesAssembly>();
        problem_ = signIn(conversationPassword(options.dataDirectory));
        if (problem_.empty()) problem_ = makeChat();
        if (problem_.empty()) seedHistory(entries);
    }
    ~ConversationRig() {
        close();
        services_->chatListener()->stopListen();
        services_->chatStorageService()->stopListenEverything();
        // The next rig starts signed out, as a fresh install would.
        if (services_->keychainService()->removeObjectForKey(
                QVSessionStorageImplementation::kSessionKey))
            std::cerr << "the session stays in the keychain\n";
        services_.reset();
        loop().runPending();
        platform::Application::shared()->reset();
        delegate_.reset();
        QVApplicationContainer::reset();
        platform::StoryboardRegistry::shared().removeAll();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        QVReachability::stopMonitoring();
        sampleServer_->stop();
        unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
        unsetenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable);
    }
    ConversationRig(const ConversationRig&) = delete;
    ConversationRig& operator=(const ConversationRig&) = delete;

    // Empty once the chat is ready to open.
    const std::string& problem() const { return problem_; }

    // Opens the conversation and waits for its first page laid out: false when it did not come.
    bool open() {
        auto scene =
            platform::Storyboard::storyboardWithName(QVBaseRouter::kChatsStoryboardName)
                ->instantiateViewControllerWithIdentifier(QVBaseRouter::kChatRestorationId);
        screen_ = std::dynamic_pointer_cast<QVChatViewController>(scene);
        auto input =
            screen_ ? std::dynamic_pointer_cast<QVChatModuleInput>(screen_->moduleInput) : nullptr;
        if (!input) return false;
        input->configureModuleWithChatModally(chat_, true);
        navigation_ = std::make_shared<platform::NavigationController>();
        navigation_->setViewControllers({scene}, false);
        window_ = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
        return waitForRows(50);
    }

    void close() {
        if (window_) window_->setHidden(true);
        window_.reset();
        navigation_.reset();
        screen_.reset();
        loop().runPending();
    }

    int64_t rows() const {
        auto& table = *screen_->tableView;
        int64_t count = 0;
        for (int64_t section = 0; section < table.numberOfSections(); ++section)
            count += table.numberOfRowsInSection(section);
        return count;
    }

    // The number of sections and the rows of the last: a row added at the end makes it larger,
    // and it is found without walking every section, which would be the benchmark's own cost
    // growing with the length.
    std::pair<int64_t, int64_t> tail() const {
        auto& table = *screen_->tableView;
        const int64_t sections = table.numberOfSections();
        return {sections, sections == 0 ? 0 : table.numberOfRowsInSection(sections - 1)};
    }

    bool waitForRows(int64_t count) {
        const bool shown =
            loop().runUntil([&] { return screen_ && screen_->tableView && rows() >= count; },
                            kConversationBoundSeconds);
        if (shown) screen_->tableView->layoutIfNeeded();
        return shown;
    }

    // Scrolls near the top and drags past it once the list is still, and waits for the older
    // page above: false at the first message. `milliseconds` gets the time from the drag to the
    // page's rows laid out, without the bounce that follows.
    bool prependOlderPage(double* milliseconds) {
        auto& table = *screen_->tableView;
        auto older = RefreshControls::reverseInfiniteScrollingRefreshControl(table);
        if (!older || !older->enabled()) return false;
        auto still = [&] { return !table.isDragging() && !table.isDecelerating(); };
        if (!loop().runUntil(still, 30)) return false;
        const int64_t before = rows();
        table.setContentOffset({0, -table.contentInset().top + 20});
        table.layoutIfNeeded();
        const auto start = Clock::now();
        finger_.pan({187, 250}, {187, 400});
        const bool grew = loop().runUntil([&] { return rows() > before; }, 30);
        table.layoutIfNeeded();
        *milliseconds = millisecondsSince(start);
        return grew && loop().runUntil(still, 30);
    }

    // Microseconds of a 40-point scroll frame near the top of what is loaded.
    double scrollFrameMicroseconds() {
        auto& table = *screen_->tableView;
        const double top = -table.contentInset().top;
        const double end = std::max(top, table.contentSize().height - table.bounds().size.height);
        double offset = std::min(end, top + 400);
        const auto start = Clock::now();
        for (int frame = 0; frame < kConversationFramesPerSample; ++frame) {
            offset = offset + kConversationPointsPerFrame > end
                         ? top + 400
                         : offset + kConversationPointsPerFrame;
            table.setContentOffset({0, std::min(offset, end)});
            table.layoutIfNeeded();
        }
        return millisecondsSince(start) * 1000 / kConversationFramesPerSample;
    }

    // Publishes another member's message on the chat's channel; its row is laid out on return.
    // `mainThreadMicroseconds` gets the main thread's CPU time from the publication to the row
    // laid out: the client's own work for the message, without the wait for its delivery.
    bool receiveLiveMessage(int n, double* mainThreadMicroseconds = nullptr) {
        const double cpuStart = mainThreadCPUMicroseconds();
        const auto before = tail();
        const std::string id = *chat_->uniqueID + "-live-" + std::to_string(n);
        sampleServer_->pubSub().publish(
            server::ChannelNames::chat(*chat_->uniqueID),
            {{"id", id},
             {"local_uuid", "L-" + id},
             {"chat_id", *chat_->uniqueID},
             {"messageText", "A live message of ordinary length, number " + std::to_string(n)},
             {"sendOn", "2026-03-01T10:00:00Z"},
             {"sender", {{"profileId", "prof_caspian_aldermere"}}}});
        const bool shown = loop().runUntil([&] { return tail() > before; }, 30);
        screen_->tableView->layoutIfNeeded();
        if (mainThreadMicroseconds)
            *mainThreadMicroseconds = mainThreadCPUMicroseconds() - cpuStart;
        return shown;
    }

private:
    static platform::RunLoop& loop() { return platform::RunLoop::main(); }

    std::string signIn(const std::string& password) {
        std::optional<std::optional<QVError>> signedIn;
        services_->authorizationService()->loginWithEmailAndPasswordCompletion(
            kConversationEmail, password,
            [&](std::optional<QVError> error) { signedIn = std::move(error); });
        if (!loop().runUntil([&] { return signedIn.has_value(); }, kConversationBoundSeconds) ||
            *signedIn)
            return "the member could not sign in";
        services_->chatListener()->startListen();
        return {};
    }

    std::string makeChat() {
        bool answered = false;
        services_->chatStorageService()->createGroupChatWithTitleUsersIDsCompletion(
            "Benchmark desk", {"prof_caspian_aldermere", "prof_odalys_firthwood"},
            [&](std::shared_ptr<QVChat> made, std::optional<QVError>) {
                chat_ = std::move(made);
                answered = true;
            });
        if (!loop().runUntil([&] { return answered; }, kConversationBoundSeconds) || !chat_ ||
            !chat_->uniqueID)
            return "the chat could not be made";
        return {};
    }

    // The member's seeded cards, of every kind the sample world shares.
    std::vector<nlohmann::json> seededCards() {
        auto& chats = sampleServer_->context().chats;
        std::vector<nlohmann::json> cards;
        for (const auto& chatID : chats.chatIDsOf("prof_liora_vantresse"))
            for (const auto& entry : chats.history(chatID, std::nullopt, 100))
                if (entry.body.contains("message_object"))
                    cards.push_back(entry.body["message_object"]);
        return cards;
    }

    void seedHistory(int entries) {
        auto& chats = sampleServer_->context().chats;
        const auto cards = seededCards();
        const std::vector<std::string> senders = {"prof_liora_vantresse", "prof_caspian_aldermere",
                                                  "prof_odalys_firthwood"};
        int64_t time = 1'767'000'000'000'000;
        for (int n = 0; n < entries; ++n) {
            time += 9 * 60'000'000ll;
            if (n % 250 == 125) {
                chats.append(*chat_->uniqueID, senders[1], "event",
                             {{"type", "TITLE_CHANGED"},
                              {"title", "Caspian renamed the group to Benchmark desk"},
                              {"changed_title", "Benchmark desk"}},
                             time);
                continue;
            }
            chats.append(*chat_->uniqueID, senders[static_cast<size_t>(n) % senders.size()],
                         "message", conversationBody(n, cards), time);
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<server::SampleServer> sampleServer_;
    std::shared_ptr<QVAppDelegate> delegate_;
    std::shared_ptr<QVServicesAssembly> services_;
    std::shared_ptr<QVChat> chat_;
    std::string problem_;
    std::shared_ptr<QVChatViewController> screen_;
    std::shared_ptr<platform::NavigationController> navigation_;
    std::shared_ptr<platform::Window> window_;
    platform::TouchSynthesizer finger_;
};

// From the scene's creation to the first page's rows laid out; `cached` opens it a second time,
// with the page in the object cache.
void BM_ConversationOpens(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    ConversationRig rig;
    if (!rig.problem().empty()) {
        state.SkipWithError(rig.problem().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        rig.close();
        if (cached) {
            if (!rig.open()) {
                state.SkipWithError("the first page did not show");
                return;
            }
            rig.close();
        } else {
            platform::ObjectCache::shared()->removeAllObjects();
        }
        state.ResumeTiming();
        if (!rig.open()) {
            state.SkipWithError("the first page did not show");
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(rig.rows());
}
BENCHMARK(BM_ConversationOpens)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The climb to the first message, a page at a time: the prepend's time and a scroll frame's at
// 50 rows, a third of the history (about 1,000 rows) and all of it.
void BM_ConversationScrollsToTheTop(benchmark::State& state) {
    ConversationRig rig;
    if (!rig.problem().empty()) {
        state.SkipWithError(rig.problem().c_str());
        return;
    }
    for (auto _ : state) {
        if (!rig.open()) {
            state.SkipWithError("the first page did not show");
            return;
        }
        state.counters["frame_us_at_50"] = rig.scrollFrameMicroseconds();
        int pages = 0;
        double firstPrepend = 0;
        double lastPrepend = 0;
        double slowest = 0;
        double total = 0;
        bool sampledThousand = false;
        double elapsed = 0;
        while (rig.prependOlderPage(&elapsed)) {
            total += elapsed;
            if (pages == 0) firstPrepend = elapsed;
            lastPrepend = elapsed;
            slowest = std::max(slowest, elapsed);
            ++pages;
            if (!sampledThousand && rig.rows() >= kConversationEntries / 3) {
                sampledThousand = true;
                state.counters["prepend_ms_at_third"] = elapsed;
                state.counters["frame_us_at_third"] = rig.scrollFrameMicroseconds();
            }
        }
        state.counters["pages"] = pages;
        state.counters["rows"] = static_cast<double>(rig.rows());
        state.counters["prepend_ms_at_50"] = firstPrepend;
        state.counters["prepend_ms_at_all"] = lastPrepend;
        state.counters["prepend_ms_mean"] = pages ? total / pages : 0;
        state.counters["prepend_ms_worst"] = slowest;
        state.counters["frame_us_at_all"] = rig.scrollFrameMicroseconds();
        rig.close();
    }
}
BENCHMARK(BM_ConversationScrollsToTheTop)->Iterations(1)->Unit(benchmark::kMillisecond);

// 200 live messages into the conversation holding all 3,000 rows: publication to laid-out row,
// the bytes allocated per message, and the bytes the closed screen leaves behind.
void BM_ConversationLiveMessagesAtTheTop(benchmark::State& state) {
    ConversationRig rig;
    if (!rig.problem().empty()) {
        state.SkipWithError(rig.problem().c_str());
        return;
    }
    for (auto _ : state) {
        const int64_t liveBefore = qvbench::allocationCount().liveBytes;
        qvbench::CountingAllocations counting;
        const auto opened = qvbench::allocationCount();
        if (!rig.open()) {
            state.SkipWithError("the first page did not show");
            return;
        }
        for (double elapsed = 0; rig.prependOlderPage(&elapsed);) {
        }
        const auto loaded = qvbench::allocationCount();
        double total = 0;
        double worst = 0;
        for (int n = 0; n < kConversationLiveMessages; ++n) {
            const auto start = Clock::now();
            if (!rig.receiveLiveMessage(n)) {
                state.SkipWithError("a live message did not show");
                return;
            }
            const double elapsed = millisecondsSince(start);
            total += elapsed;
            worst = std::max(worst, elapsed);
        }
        const auto received = qvbench::allocationCount();
        state.counters["rows"] = static_cast<double>(rig.rows());
        state.counters["live_ms_mean"] = total / kConversationLiveMessages;
        state.counters["live_ms_worst"] = worst;
        state.counters["history_bytes_per_row"] =
            static_cast<double>(loaded.liveBytes - opened.liveBytes) / kConversationEntries;
        state.counters["live_alloc_bytes_per_msg"] =
            static_cast<double>(received.bytes - loaded.bytes) / kConversationLiveMessages;
        state.counters["live_kept_bytes_per_msg"] =
            static_cast<double>(received.liveBytes - loaded.liveBytes) / kConversationLiveMessages;
        rig.close();
        state.counters["kept_after_close_KiB"] =
            static_cast<double>(qvbench::allocationCount().liveBytes - liveBefore) / 1024.0;
    }
}
BENCHMARK(BM_ConversationLiveMessagesAtTheTop)->Iterations(1)->Unit(benchmark::kMillisecond);

// One live message added to the open conversation at 160 rows and again once it holds 3,600: the
// main thread's CPU for each (the median of 40), and the long one's over the short one's, which
// stays near 1 when an append costs the same at any length.
void BM_ConversationAppendAtAnyLength(benchmark::State& state) {
#ifdef NDEBUG
    constexpr int64_t kShort = 160;
    constexpr int64_t kLong = 3'600;
    constexpr int kSamples = 40;
#else
    constexpr int64_t kShort = 60;
    constexpr int64_t kLong = 300;
    constexpr int kSamples = 4;
#endif
    ConversationRig rig(static_cast<int>(kLong));
    if (!rig.problem().empty()) {
        state.SkipWithError(rig.problem().c_str());
        return;
    }
    int live = 0;
    // The median main-thread time of a live message, once the screen holds `length` rows.
    auto appendAt = [&](int64_t length, double* microseconds, double* rows) {
        for (double elapsed = 0; rig.rows() < length && rig.prependOlderPage(&elapsed);) {
        }
        *rows = static_cast<double>(rig.rows());
        std::vector<double> samples;
        for (int n = 0; n < kSamples; ++n) {
            double cpu = 0;
            if (!rig.receiveLiveMessage(live++, &cpu)) return false;
            samples.push_back(cpu);
        }
        std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
        *microseconds = samples[kSamples / 2];
        return true;
    };
    for (auto _ : state) {
        if (!rig.open()) {
            state.SkipWithError("the first page did not show");
            return;
        }
        double shortTime = 0;
        double longTime = 0;
        double shortRows = 0;
        double longRows = 0;
        if (!appendAt(kShort, &shortTime, &shortRows) || !appendAt(kLong, &longTime, &longRows)) {
            state.SkipWithError("a live message did not show");
            return;
        }
        state.counters["rows_short"] = shortRows;
        state.counters["rows_long"] = longRows;
        state.counters["append_us_short"] = shortTime;
        state.counters["append_us_long"] = longTime;
        state.counters["ratio"] = longTime / shortTime;
        rig.close();
    }
}
BENCHMARK(BM_ConversationAppendAtAnyLength)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
