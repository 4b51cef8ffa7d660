/*
 * Checks the settings storage with the real settings service and a loopback server: fetching the
 * configuration with sharing, retries and sign-out, reading and caching the sorted settings list,
 * and changing single settings, which apply at once and are undone when refused. The fixture slips
 * a counting wrapper between storage and service, so a test can tell a fetch being started from
 * its answer being handled. Where a ManualClockScope is used, a test must wait for an answer
 * before it advances the clock, because the next retry delay starts from that answer.
 */
#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Services/Settings/QVSettingsService.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageServiceImplementation.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/URLError.h"
#include "Platform/Storage/ObjectCache.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

constexpr const char* kConfigurationPath = "/api/v1/settings/all-configs/";
constexpr const char* kSettingsPath = "/api/v1/settings/";

// The wire form of one switch. It serves both as part of server answers and as the properties from
// which tests build setting objects directly.
nlohmann::json boolSetting(const std::string& code, bool value, int order) {
    return {{"type", "bool"}, {"code", code}, {"value", value}, {"displayOrder", order}};
}

// The real settings service, counting what the storage asks of it and the answers it gets back.
class CountingSettingsService final : public QVSettingsService {
public:
    explicit CountingSettingsService(std::shared_ptr<QVSettingsService> inner)
        : inner_(std::move(inner)) {}

    void fetchConfigurationWithCompletion(
        QVCompletion<std::shared_ptr<QVConfiguration>> completion) override {
        // Counted before the request goes out, so a retry is visible as soon as the clock sets it
        // off, with no need to run the main loop.
        ++configurationFetches;
        inner_->fetchConfigurationWithCompletion(
            [this, done = std::move(completion).block()](auto configuration, auto error) {
                // The storage handles the answer first and the count rises afterwards. Once a test
                // sees answers reach n, the storage has dealt with the n-th answer and the clock
                // may be moved.
                done(std::move(configuration), std::move(error));
                ++answers;
            });
    }
    void fetchSettingsWithCompletion(QVCompletion<Sections> completion) override {
        // Passed straight through: neither counter covers fetches of the settings list.
        inner_->fetchSettingsWithCompletion(std::move(completion));
    }
    void
    changeSettingWithCodeValueCompletion(const std::string& code,
                                         const QVChangeSettingsRequestPathComponents::Value& value,
                                         QVCompletion<> completion) override {
        inner_->changeSettingWithCodeValueCompletion(
            code, value, [this, done = std::move(completion).block()](auto error) {
                done(std::move(error));
                ++answers;
            });
    }

    int configurationFetches = 0;
    // Covers configuration answers and change answers together, so a test using both has to add
    // them up.
    int answers = 0;

private:
    std::shared_ptr<QVSettingsService> inner_;
};

// What one caller of the configuration fetch received. The call count tells a completion that has
// not run from one that brought nothing, and would reveal a second run.
struct ConfigurationOutcome {
    int calls = 0;
    std::shared_ptr<QVConfiguration> configuration;
    std::optional<QVError> error;
    bool onMainThread = false;
};

class QVSettingsStorageServiceTest : public RequestTestFixture {
protected:
    QVSettingsStorageServiceTest() {
        // The cache is shared by the whole process; settings left by an earlier test could
        // otherwise be read back in this one.
        platform::ObjectCache::shared()->removeAllObjects();
        // The concrete type is needed to reach settingsService, which the interface pointer does
        // not offer for replacement.
        storage = std::dynamic_pointer_cast<QVSettingsStorageServiceImplementation>(
            services->settingsStorageService());
        // The wrapper has to take the real service before it is put in its place; the other way
        // round it would wrap itself.
        counting = std::make_shared<CountingSettingsService>(storage->settingsService);
        storage->settingsService = counting;
    }

    // Returns without running the main loop, so several asks can be made in one turn. The
    // completion shares ownership of the outcome, so a test may drop the returned pointer.
    std::shared_ptr<ConfigurationOutcome> askForConfiguration() {
        auto outcome = std::make_shared<ConfigurationOutcome>();
        storage->fetchConfigurationWithCompletion(
            [outcome](std::shared_ptr<QVConfiguration> configuration,
                      std::optional<QVError> error) {
                outcome->configuration = std::move(configuration);
                outcome->error = std::move(error);
                outcome->onMainThread = platform::RunLoop::isMainThread();
                ++outcome->calls;
            });
        return outcome;
    }

    void routeConfiguration(bool soundOn) {
        server.route("POST", kConfigurationPath, 200,
                     envelope(true, {{"settings", {boolSetting("LS-SOUND", soundOn, 1)}}}));
    }

    // Sections "B" (order 2) and "LS" (order 1), each with two settings out of order.
    void routeSettingsList() {
        // A JSON object keeps its keys in alphabetical order, so "b" travels before "ls" and only
        // displayOrder can bring LS to the front. LS-SOUND is off here, which lets tests tell this
        // list from a configuration that has it on. B-1 is the one text setting.
        nlohmann::json sections = {
            {"b",
             {{"code", "B"},
              {"displayOrder", 2},
              {"settings",
               {boolSetting("B-2", true, 2),
                {{"type", "text"}, {"code", "B-1"}, {"value", "daily"}, {"displayOrder", 1}}}}}},
            {"ls",
             {{"code", "LS"},
              {"displayOrder", 1},
              {"settings",
               {boolSetting("LS-SOUND", false, 2), boolSetting("LS-NOTIFICATION", true, 1)}}}}};
        server.route("GET", kSettingsPath, 200, envelope(true, {{"settings", sections}}));
    }

    std::optional<QVSettingsStorageService::Sections> fetchSettings() {
        // Stays empty until the completion runs, so an empty list still counts as an answer and an
        // empty return means that none came.
        std::optional<QVSettingsStorageService::Sections> fetched;
        storage->fetchSettingsWithCompletion(
            [&](QVSettingsStorageService::Sections sections, std::optional<QVError> error) {
                EXPECT_FALSE(error);
                fetched = std::move(sections);
            });
        EXPECT_TRUE(runMainLoopUntil([&] { return fetched.has_value(); }));
        return fetched;
    }

    size_t requestsTo(const std::string& path) const {
        size_t count = 0;
        // Whole paths are compared, because the settings path is the beginning of the
        // configuration path and a prefix match would count both.
        for (const auto& request : server.requests())
            count += request.path == path;
        return count;
    }

    std::shared_ptr<QVSettingsStorageServiceImplementation> storage;
    std::shared_ptr<CountingSettingsService> counting;
};

TEST_F(QVSettingsStorageServiceTest, CallersAskingTogetherShareOneRequest) {
    routeConfiguration(true);
    std::vector<std::shared_ptr<ConfigurationOutcome>> outcomes;
    // No turn of the main loop passes between the asks, so the second and third find the first
    // fetch still under way.
    for (int i = 0; i < 3; ++i)
        outcomes.push_back(askForConfiguration());
    // Only the last caller is waited for; the loop below then shows that the earlier ones had been
    // served by that time, once each.
    ASSERT_TRUE(runMainLoopUntil([&] { return outcomes.back()->calls == 1; }));
    for (const auto& outcome : outcomes) {
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_TRUE(outcome->onMainThread);
        EXPECT_FALSE(outcome->error);
        // Compares pointers: the callers get the very same object, not equal copies.
        EXPECT_EQ(outcome->configuration, outcomes.front()->configuration);
    }
    ASSERT_TRUE(outcomes.front()->configuration);

    // The configuration is held by now, so this ask costs no request, yet its completion must not
    // run inside the call itself.
    auto later = askForConfiguration();
    EXPECT_EQ(later->calls, 0) << "answers on a later turn, as a fetch would";
    ASSERT_TRUE(runMainLoopUntil([&] { return later->calls == 1; }));
    EXPECT_EQ(later->configuration, outcomes.front()->configuration);
    EXPECT_EQ(requestsTo(kConfigurationPath), 1u);

    // Drops the held configuration, so the next ask must go to the server again.
    storage->resetConfiguration();
    auto afterReset = askForConfiguration();
    ASSERT_TRUE(runMainLoopUntil([&] { return afterReset->calls == 1; }));
    // The first outcome still owns the old object, so its address cannot have been reused and
    // different pointers do mean a new configuration.
    EXPECT_NE(afterReset->configuration, outcomes.front()->configuration);
    EXPECT_EQ(requestsTo(kConfigurationPath), 2u);
}

// A failure is reported as one; the fetch goes on trying, and a caller who asks meanwhile waits
// for the try that succeeds.
TEST_F(QVSettingsStorageServiceTest, AFailedFetchIsReportedAndRetriedAfterGrowingDelays) {
    ManualClockScope clock;
    server.route("POST", kConfigurationPath, 500, envelope(false));
    auto outcome = askForConfiguration();
    // The failure has to be handled before time moves, since the first retry delay counts from it.
    ASSERT_TRUE(runMainLoopUntil([&] { return outcome->calls == 1; }));
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(platform::kHTTPStatusErrorDomain, 500));
    EXPECT_FALSE(outcome->configuration);

    // The first retry waits 2 seconds, the second 4.
    auto waiting = askForConfiguration();
    // 1.9 and then 0.1 seconds close in on the 2-second delay from both sides: no fetch just
    // before it, one fetch exactly at it.
    clock.advance(1.9);
    EXPECT_EQ(counting->configurationFetches, 1);
    clock.advance(0.1);
    EXPECT_EQ(counting->configurationFetches, 2);
    // The clock only starts the retry; its answer still comes over the loopback connection, so the
    // main loop has to run.
    ASSERT_TRUE(runMainLoopUntil([&] { return waiting->calls == 1; }));
    EXPECT_TRUE(waiting->error) << "the failed retry is reported too";
    waiting = askForConfiguration();
    // Counted from the failed retry, not from the start of the test: 3.9 seconds bring nothing and
    // the next 0.1 completes the 4.
    clock.advance(3.9);
    EXPECT_EQ(counting->configurationFetches, 2);

    // Switched while the third try is still pending, so that one is the first to succeed.
    routeConfiguration(false);
    clock.advance(0.1);
    EXPECT_EQ(counting->configurationFetches, 3);
    ASSERT_TRUE(runMainLoopUntil([&] { return waiting->calls == 1; }));
    EXPECT_FALSE(waiting->error);
    ASSERT_TRUE(waiting->configuration);
    EXPECT_EQ(requestsTo(kConfigurationPath), 3u);
    EXPECT_FALSE(storage->settingWithCodeEnabled("LS-SOUND"));
    // Far beyond the 8 seconds another doubling would give, so a retry left over would have shown.
    clock.advance(600);
    EXPECT_EQ(counting->configurationFetches, 3) << "a success ends the retries";
}

// However long the failures last, the fetch keeps trying a minute apart while the member is signed
// in; the network coming back brings the next try at once.
TEST_F(QVSettingsStorageServiceTest, RetriesGoOnAMinuteApartAndAtOnceWhenTheNetworkReturns) {
    ManualClockScope clock;
    server.route("POST", kConfigurationPath, 503, envelope(false));
    // The outcome is not kept, because this test follows the fetches through the counters.
    askForConfiguration();
    const int failures = 20;
    // Waits for the answer first and only then advances: time that passes before the failure is
    // handled would not count towards the next delay. A step of the longest delay is enough for
    // the shorter early delays too, so each round sets off exactly one retry, and 20 rounds make
    // 21 fetches.
    for (int answered = 1; answered <= failures; ++answered) {
        ASSERT_TRUE(runMainLoopUntil([&] { return counting->answers == answered; }));
        clock.advance(QVSettingsStorageServiceImplementation::kLongestRetryDelay);
    }
    ASSERT_TRUE(runMainLoopUntil([&] { return counting->answers == failures + 1; }));
    EXPECT_EQ(counting->configurationFetches, failures + 1);
    // The rounds above showed that the delay is no longer than the limit; stopping one second
    // short of it shows that it is no shorter either.
    clock.advance(QVSettingsStorageServiceImplementation::kLongestRetryDelay - 1);
    EXPECT_EQ(counting->configurationFetches, failures + 1)
        << "the delay stops growing at a minute";

    routeConfiguration(false);
    // One second of the delay is still to run, so this caller joins a fetch that is between two
    // tries.
    auto waiting = askForConfiguration();
    // The clock stands still from here until the answer, so only the notification can have started
    // the next try.
    platform::NotificationCenter::defaultCenter().post(QVReachabilityChangedNotification, true);
    ASSERT_TRUE(runMainLoopUntil([&] { return waiting->calls == 1; }));
    EXPECT_FALSE(waiting->error);
    EXPECT_TRUE(waiting->configuration);
    // 21 fetches up to here plus the one the network brought, 22 in all.
    EXPECT_EQ(counting->configurationFetches, failures + 2);
    clock.advance(600);
    EXPECT_EQ(counting->configurationFetches, failures + 2) << "the delayed retry was spent";
}

TEST_F(QVSettingsStorageServiceTest, SignOutStopsTheRetriesAndReleasesTheWaitingCaller) {
    ManualClockScope clock;
    server.route("POST", kConfigurationPath, 500, envelope(false));
    askForConfiguration();
    // Once the failed answer has been handled, the storage is between tries, which is the state
    // sign-out has to clear.
    ASSERT_TRUE(runMainLoopUntil([&] { return counting->answers == 1; }));
    // Joins the pending retry instead of starting a fetch of its own, as the final count of 1
    // shows.
    auto waiting = askForConfiguration();

    // Stands for the sign-out. The waiting caller must not be left hanging, so it is completed
    // with a cancellation.
    storage->resetConfiguration();
    ASSERT_TRUE(runMainLoopUntil([&] { return waiting->calls == 1; }));
    ASSERT_TRUE(waiting->error);
    EXPECT_TRUE(waiting->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    // Tries both things that could wake a retry, the passing of time and the network's return.
    clock.advance(600);
    platform::NotificationCenter::defaultCenter().post(QVReachabilityChangedNotification, true);
    // Lets blocks already queued on the main loop run, so that a fetch started on a later turn
    // would still be counted below.
    runMainLoopUntil([] { return !platform::RunLoop::main().hasQueuedBlocks(); });
    EXPECT_EQ(counting->configurationFetches, 1);
}

TEST_F(QVSettingsStorageServiceTest, AConfigurationThatArrivesAfterSignOutIsNotKept) {
    auto gate = std::make_shared<LoopbackServer::Gate>();
    LoopbackServer::Answer answer;
    answer.body = envelope(true, {{"settings", {boolSetting("LS-SOUND", true, 1)}}});
    answer.gate = gate;
    server.route("POST", kConfigurationPath, answer);
    auto outcome = askForConfiguration();
    // The reset has to meet a request that is already at the server, with its answer held by the
    // gate.
    ASSERT_TRUE(runMainLoopUntil([&] { return requestsTo(kConfigurationPath) == 1; }));
    storage->resetConfiguration();
    gate->open();
    // Waits for the counted answer, so the storage has seen the late configuration before its
    // effect is checked.
    ASSERT_TRUE(runMainLoopUntil([&] { return counting->answers == 1; }));
    // The caller was completed once, not once by the reset and again by the late answer.
    EXPECT_EQ(outcome->calls, 1);
    // The late answer had LS-SOUND on, so reading false shows that it was not stored.
    EXPECT_FALSE(storage->settingWithCodeEnabled("LS-SOUND"));

    // The next member's first ask goes to the server.
    routeConfiguration(false);
    auto next = askForConfiguration();
    ASSERT_TRUE(runMainLoopUntil([&] { return next->calls == 1; }));
    EXPECT_EQ(counting->configurationFetches, 2);
}

TEST_F(QVSettingsStorageServiceTest, TheListIsSortedCachedAndReadBack) {
    routeSettingsList();
    auto sections = fetchSettings();
    ASSERT_TRUE(sections);
    ASSERT_EQ(sections->size(), 2u);
    EXPECT_EQ((*sections)[0]->settingCode, "LS");
    EXPECT_EQ((*sections)[1]->settingCode, "B");
    ASSERT_TRUE((*sections)[1]->settings);
    // B-1 was sent after B-2, and LS-NOTIFICATION after LS-SOUND: settings are sorted inside their
    // sections as well.
    EXPECT_EQ((*(*sections)[1]->settings)[0]->settingCode, "B-1");
    EXPECT_EQ((*(*sections)[0]->settings)[0]->settingCode, "LS-NOTIFICATION");

    // A new storage, as after a restart, reads the cached list back sorted.
    storage->resetConfiguration();
    // The outer optional tells whether the completion ran, the inner one whether a list was
    // cached. Assigning an empty read still fills the outer one, so the wait ends in both cases.
    std::optional<std::optional<QVSettingsStorageService::Sections>> cached;
    storage->fetchCachedSettingsListWithCompletion(
        [&](std::optional<QVSettingsStorageService::Sections> read, std::optional<QVError>) {
            cached = std::move(read);
        });
    ASSERT_TRUE(runMainLoopUntil([&] { return cached.has_value(); }));
    ASSERT_TRUE(*cached);
    ASSERT_EQ((*cached)->size(), 2u);
    EXPECT_EQ((**cached)[0]->settingCode, "LS");
    // The list read from the cache is also the one the storage now answers from, with no request
    // for it.
    EXPECT_TRUE(storage->settingWithCodeEnabled("LS-NOTIFICATION"));
    EXPECT_FALSE(storage->settingWithCodeEnabled("LS-SOUND"));

    // With the cache emptied the next read finds no list, and that replaces the list held:
    // LS-NOTIFICATION goes from on to off without a reset.
    platform::ObjectCache::shared()->removeAllObjects();
    // Cleared first, or the wait below would end at once on the value of the earlier read.
    cached.reset();
    storage->fetchCachedSettingsListWithCompletion(
        [&](std::optional<QVSettingsStorageService::Sections> read, std::optional<QVError>) {
            cached = std::move(read);
        });
    ASSERT_TRUE(runMainLoopUntil([&] { return cached.has_value(); }));
    EXPECT_FALSE(*cached);
    EXPECT_FALSE(storage->settingWithCodeEnabled("LS-NOTIFICATION"));
}

// The list, when held, decides; without it the configuration's local settings do; a choice
// setting or an unknown code reads false.
TEST_F(QVSettingsStorageServiceTest, WhetherASettingIsOnComesFromTheListBeforeTheConfiguration) {
    // With neither a list nor a configuration held, a code reads false.
    EXPECT_FALSE(storage->settingWithCodeEnabled("LS-SOUND"));
    routeConfiguration(true);
    auto outcome = askForConfiguration();
    ASSERT_TRUE(runMainLoopUntil([&] { return outcome->calls == 1; }));
    EXPECT_TRUE(storage->settingWithCodeEnabled("LS-SOUND"));
    // The configuration holds LS-SOUND alone, so a code missing from it is off.
    EXPECT_FALSE(storage->settingWithCodeEnabled("LS-NOTIFICATION"));

    routeSettingsList();
    fetchSettings();
    EXPECT_FALSE(storage->settingWithCodeEnabled("LS-SOUND")) << "the list says off";
    EXPECT_TRUE(storage->settingWithCodeEnabled("B-2"));
    // A text setting with the value "daily", so there is no on or off to report.
    EXPECT_FALSE(storage->settingWithCodeEnabled("B-1"));
    EXPECT_FALSE(storage->settingWithCodeEnabled("UNKNOWN"));

    // A configuration stored while the list is held fills its "LS" section.
    auto configuration = BaseObject::objectWithProperties<QVConfiguration>(
        nlohmann::json{{"settings", {boolSetting("LS-SOUND", true, 1)}}});
    // The list had LS-SOUND off and LS-NOTIFICATION on. Afterwards the first is on and the second
    // reads false, so the configuration's settings take the place of the section's own instead of
    // being merged into them.
    storage->setConfiguration(configuration);
    EXPECT_TRUE(storage->settingWithCodeEnabled("LS-SOUND"));
    EXPECT_FALSE(storage->settingWithCodeEnabled("LS-NOTIFICATION"));
}

class QVSettingsChangeTest : public QVSettingsStorageServiceTest {
protected:
    // A new object on each call, starting off, so no change carries over from one use to the next.
    std::shared_ptr<QVBoolSetting> sound() {
        return BaseObject::objectWithProperties<QVBoolSetting>(boolSetting("LS-SOUND", false, 1));
    }

    // Runs one change to its end. An empty return means the change was accepted; a completion that
    // never came is reported by the expectation inside.
    std::optional<QVError> changeAndWait(const std::shared_ptr<QVBoolSetting>& setting,
                                         bool value) {
        int calls = 0;
        std::optional<QVError> result;
        storage->changeBoolSettingWithValueWithCompletion(setting, value,
                                                          [&](std::optional<QVError> error) {
                                                              result = error;
                                                              ++calls;
                                                          });
        EXPECT_TRUE(runMainLoopUntil([&] { return calls == 1; }));
        return result;
    }

    // Reads the cache directly, past the storage. The key is the type name, an underscore and the
    // setting's code; no entry gives nullopt, which differs from a cached false.
    std::optional<bool> cachedSoundValue() {
        auto cached = std::dynamic_pointer_cast<QVBoolSetting>(
            QVBaseObjectCache::cachedObjectWithCacheKey("QVBoolSetting_LS-SOUND"));
        if (!cached) return std::nullopt;
        return cached->settingValue;
    }
};

TEST_F(QVSettingsChangeTest, AnAcceptedChangeStaysAndIsCached) {
    server.route("PUT", "/api/v1/settings/LS-SOUND/", 200, envelope(true));
    auto setting = sound();
    EXPECT_FALSE(changeAndWait(setting, true));
    EXPECT_TRUE(setting->settingValue);
    // Waited for, because the cache may be written after the completion has run. An entry not
    // there yet is nullopt, which does not equal true, so the wait goes on.
    ASSERT_TRUE(runMainLoopUntil([&] { return cachedSoundValue() == true; }));
    auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "PUT");
    // The switch travels as "1" for on, not as "true".
    EXPECT_EQ(request->param("value"), "1");
}

TEST_F(QVSettingsChangeTest, ARefusedChangeReturnsToTheValueBeforeIt) {
    server.route("PUT", "/api/v1/settings/LS-SOUND/", 500, envelope(false));
    auto setting = sound();
    setting->settingValue = true;
    // Asking for the value it already has must not flip it when refused.
    auto error = changeAndWait(setting, true);
    ASSERT_TRUE(error);
    // Before and asked value are both true. Undoing by flipping the asked value would give false;
    // restoring the remembered one gives true.
    EXPECT_TRUE(setting->settingValue);

    auto choice = BaseObject::objectWithProperties<QVTextSetting>(
        nlohmann::json{{"type", "text"}, {"code", "DIGEST"}, {"value", "daily"}});
    server.route("PUT", "/api/v1/settings/DIGEST/", 400, envelope(false));
    int calls = 0;
    storage->changeTextSettingWithValueWithCompletion(choice, "weekly",
                                                      [&](std::optional<QVError> refused) {
                                                          EXPECT_TRUE(refused);
                                                          ++calls;
                                                      });
    EXPECT_EQ(choice->settingValue, "weekly") << "changed at once";
    ASSERT_TRUE(runMainLoopUntil([&] { return calls == 1; }));
    EXPECT_EQ(choice->settingValue, "daily");
    // The cache must end on the old value too, or the refused choice would come back with the next
    // read; it is given time to catch up.
    ASSERT_TRUE(runMainLoopUntil([&] {
        auto cached = std::dynamic_pointer_cast<QVTextSetting>(
            QVBaseObjectCache::cachedObjectWithCacheKey("QVTextSetting_DIGEST"));
        return cached && cached->settingValue == "daily";
    }));
}

// The first change is cancelled by the second; the second alone decides, whichever way.
TEST_F(QVSettingsChangeTest, ANewerChangeOfTheSameSettingDecides) {
    // The setting must end off in both rounds: accepted, because off was asked for; refused,
    // because off was the value before either change. Falling back to the first change's
    // unconfirmed value would leave it on.
    for (bool secondAccepted : {true, false}) {
        SCOPED_TRACE(secondAccepted);
        auto gate = std::make_shared<LoopbackServer::Gate>();
        server.route("PUT", "/api/v1/settings/LS-SOUND/",
                     [gate, secondAccepted](const LoopbackServer::Request& request) {
                         LoopbackServer::Answer answer;
                         // Only the first change asks for on, so it alone is held by the gate
                         // while the second is answered straight away.
                         if (request.param("value") == "1") {
                             answer.body = envelope(true);
                             answer.gate = gate;
                         } else if (secondAccepted) {
                             answer.body = envelope(true);
                         } else {
                             answer.status = 500;
                             answer.body = envelope(false);
                         }
                         return answer;
                     });
        auto setting = sound();
        std::vector<std::optional<QVError>> results(2);
        int calls = 0;
        // Counted before the change starts: its request may reach the server at once.
        size_t before = server.requestCount();
        storage->changeBoolSettingWithValueWithCompletion(setting, true,
                                                          [&](std::optional<QVError> error) {
                                                              results[0] = error;
                                                              ++calls;
                                                          });
        // The first change must be under way at the server, so that the second has a request to
        // cancel.
        ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == before + 1; }));
        storage->changeBoolSettingWithValueWithCompletion(setting, false,
                                                          [&](std::optional<QVError> error) {
                                                              results[1] = error;
                                                              ++calls;
                                                          });
        // Both completions arrive while the gate is still shut, so the first one ends by
        // cancellation and not through its answer.
        ASSERT_TRUE(runMainLoopUntil([&] { return calls == 2; }));
        // Lets the server finish the answer it is still holding, so the next round starts with
        // nothing held back.
        gate->open();
        ASSERT_TRUE(results[0]);
        EXPECT_TRUE(results[0]->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
        EXPECT_EQ(results[1].has_value(), !secondAccepted);
        EXPECT_FALSE(setting->settingValue);
    }
}

TEST_F(QVSettingsChangeTest, AnAnswerAfterSignOutChangesNothing) {
    auto gate = std::make_shared<LoopbackServer::Gate>();
    LoopbackServer::Answer refused;
    refused.status = 500;
    refused.body = envelope(false);
    refused.gate = gate;
    server.route("PUT", "/api/v1/settings/LS-SOUND/", refused);
    auto setting = sound();
    int calls = 0;
    storage->changeBoolSettingWithValueWithCompletion(setting, true,
                                                      [&](std::optional<QVError>) { ++calls; });
    // Sign-out has to come while the change is at the server and unanswered.
    ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == 1; }));
    storage->resetConfiguration();
    // Emptied after the reset, so an entry found at the end could only have been written by the
    // late answer.
    platform::ObjectCache::shared()->removeAllObjects();
    gate->open();
    // Waits for the caller's completion and for the counted answer, so the storage is through with
    // the refusal before the checks.
    ASSERT_TRUE(runMainLoopUntil([&] { return calls == 1 && counting->answers == 1; }));
    // The answer was a refusal, yet the value is not put back: after sign-out the storage leaves
    // both the object and the cache alone.
    EXPECT_TRUE(setting->settingValue);
    EXPECT_FALSE(cachedSoundValue());
}

// A list the server read before a change landed keeps the member's choice while the change is on
// its way; a refused change then returns to the value before it, in that list too.
TEST_F(QVSettingsChangeTest, AListReadDuringAChangeKeepsTheMembersChoice) {
    // Stays in place for both rounds and has LS-SOUND off in every answer, even after an accepted
    // change.
    routeSettingsList();
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        std::shared_ptr<QVBoolSetting> listed;
        // Picks the switch out of the list just fetched, so the change is made on the list's own
        // object and not on a separate one.
        for (const auto& section : fetchSettings().value_or(QVSettingsStorageService::Sections{}))
            for (const auto& setting :
                 section->settings.value_or(std::vector<std::shared_ptr<QVSetting>>{}))
                if (setting->settingCode == "LS-SOUND")
                    listed = std::dynamic_pointer_cast<QVBoolSetting>(setting);
        ASSERT_TRUE(listed);
        // Each round has to start from off. In the second round the new fetch brings this about,
        // since no change is under way to override the server's value.
        ASSERT_FALSE(storage->settingWithCodeEnabled("LS-SOUND"));

        auto gate = std::make_shared<LoopbackServer::Gate>();
        server.route("PUT", "/api/v1/settings/LS-SOUND/",
                     [gate, accepted](const LoopbackServer::Request&) {
                         LoopbackServer::Answer answer;
                         answer.status = accepted ? 200 : 500;
                         answer.body = envelope(accepted);
                         answer.gate = gate;
                         return answer;
                     });
        int calls = 0;
        storage->changeBoolSettingWithValueWithCompletion(listed, true,
                                                          [&](std::optional<QVError>) { ++calls; });
        // Fetched while the gate holds the change's answer. The server still says off, so only the
        // pending change can make the new list say on.
        fetchSettings();
        EXPECT_TRUE(storage->settingWithCodeEnabled("LS-SOUND")) << "the list read meanwhile";
        gate->open();
        ASSERT_TRUE(runMainLoopUntil([&] { return calls == 1; }));
        // Read through the list fetched during the change: on after acceptance, back to off after
        // refusal.
        EXPECT_EQ(storage->settingWithCodeEnabled("LS-SOUND"), accepted);
    }
}

} // namespace
} // namespace qvtest
