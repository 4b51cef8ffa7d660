#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/Settings/QVChangeSettingsRequestPathComponents.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/Core/Utils/QVBackoff/QVBackoff.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>

class QVCacheService;
class QVSetting;

namespace platform {
class NotificationObserver;
}
class QVSettingsService;

// Everything runs on the main queue. A configuration fetch is one request that every caller
// arriving meanwhile joins. A failure is reported to those callers and the fetch keeps trying while
// the member is signed in: after 2, 4, 8... seconds, at most a minute apart, and at once when the
// network comes back; callers arriving meanwhile wait for the next try. The settings list is
// retried the same way, six times. Answers and retries that belong to a member who has signed out
// since are dropped, so nothing of theirs reaches the next member.
class QVSettingsStorageServiceImplementation final
    : public QVSettingsStorageService,
      public std::enable_shared_from_this<QVSettingsStorageServiceImplementation> {
public:
    static constexpr double kFirstRetryDelay = 2;
    static constexpr double kLongestRetryDelay = 60;
    static constexpr int kMaximumRetries = 6;
    static constexpr int kConfigurationRetries = std::numeric_limits<int>::max();

    std::shared_ptr<QVSettingsService> settingsService;
    std::shared_ptr<QVCacheService> cacheService;

    void fetchConfigurationWithCompletion(
        QVCompletion<std::shared_ptr<QVConfiguration>> completion) override;
    void fetchSettingsWithCompletion(QVCompletion<Sections> completion) override;
    void fetchCachedSettingsListWithCompletion(
        QVCompletion<std::optional<Sections>> completion) override;
    void changeBoolSettingWithValueWithCompletion(const std::shared_ptr<QVBoolSetting>& setting,
                                                  bool value, QVCompletion<> completion) override;
    void changeTextSettingWithValueWithCompletion(const std::shared_ptr<QVTextSetting>& setting,
                                                  const std::string& value,
                                                  QVCompletion<> completion) override;
    bool settingWithCodeEnabled(const std::string& code) const override;
    void resetConfiguration() override;

    // Holds the configuration and puts its local settings into the held list's "LS" section.
    void setConfiguration(std::shared_ptr<QVConfiguration> configuration);
    // Each section's settings, then the sections, by display order.
    static Sections sortedSettings(const Sections& sections);

private:
    using Value = QVChangeSettingsRequestPathComponents::Value;
    using ConfigurationBlock = QVCompletion<std::shared_ptr<QVConfiguration>>::Block;
    using SettingsBlock = QVCompletion<Sections>::Block;

    // The changes of one setting that the server has not answered yet.
    struct PendingChange {
        std::shared_ptr<QVSetting> setting;
        // What the server holds: the value before the first pending change, or the value of the
        // latest change it accepted since.
        Value confirmedValue;
        uint64_t latestChange = 0;
    };

    void startConfigurationFetch();
    void scheduleConfigurationRetry(double delay);
    void retryConfigurationFetchNow();
    void didFetchConfiguration(uint64_t generation, std::shared_ptr<QVConfiguration> configuration,
                               std::optional<QVError> error);
    void answerConfigurationWaiters(const std::optional<QVError>& error);
    void fetchSettings(SettingsBlock done, std::shared_ptr<QVBackoff> backoff);
    void changeSetting(const std::shared_ptr<QVSetting>& setting, const Value& value,
                       QVCompletion<> completion);
    void didChangeSetting(uint64_t generation, const std::string& code, uint64_t change,
                          const Value& value, const std::optional<QVError>& error);
    // A list read while changes were on their way may hold the values from before them: the
    // member's latest choices stand in it, and a refused change returns there.
    void keepPendingChanges(const Sections& sections);
    void cache(const std::shared_ptr<QVSetting>& setting);

    std::shared_ptr<QVConfiguration> configuration_;
    std::optional<Sections> settings_;
    // The held list came from the server: a cached read no longer replaces it.
    bool settingsFresh_ = false;
    std::vector<ConfigurationBlock> configurationWaiters_;
    bool fetchingConfiguration_ = false;
    QVBackoff configurationBackoff_{kFirstRetryDelay, kLongestRetryDelay, kConfigurationRetries};
    // A retry is waiting for its delay (or the network); only the latest scheduled one runs.
    bool configurationRetryPending_ = false;
    uint64_t configurationRetryTicket_ = 0;
    std::shared_ptr<platform::NotificationObserver> reachabilityObserver_;
    // Grows at every sign-out.
    uint64_t generation_ = 0;
    uint64_t changeCount_ = 0;
    std::map<std::string, PendingChange> pendingChanges_;
};
