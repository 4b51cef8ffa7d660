/*
 * Holds the server configuration and the settings list for the signed-in member and writes the
 * list and its changes to the object cache. Callers that want the configuration join a list of
 * waiters around one fetch, which is retried by a timer or when the network returns; each settings
 * fetch has its own retries. A change shows at once and is recorded under its setting code until
 * the server accepts or refuses it. Answers and timers carry the generation they started in, which
 * a reset raises, so that late ones cannot alter the next member's state.
 */
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/Settings/QVSettingsService.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Net/URLError.h"

#include <algorithm>

namespace {

using Value = QVChangeSettingsRequestPathComponents::Value;

// Both fetches use this to tell a request that was stopped from one that failed and may be
// retried.
bool isCancellation(const QVError& error) {
    return error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled);
}

// Has the same domain and code as a cancelled request, so callers can handle both alike.
QVError signedOutError() {
    return platform::URLError::withCode(platform::kURLErrorCancelled,
                                        "The member signed out before the answer came.");
}

// A text setting without a value, or a setting of another type, gives an empty string.
Value valueOf(const QVSetting& setting) {
    if (const auto* onOff = dynamic_cast<const QVBoolSetting*>(&setting)) {
        return onOff->settingValue;
    }
    const auto* choice = dynamic_cast<const QVTextSetting*>(&setting);
    return choice ? choice->settingValue.value_or("") : std::string();
}

// A value whose type does not fit the setting is ignored and leaves it as it was.
void setValue(QVSetting& setting, const Value& value) {
    if (auto* onOff = dynamic_cast<QVBoolSetting*>(&setting)) {
        if (const bool* on = std::get_if<bool>(&value)) onOff->settingValue = *on;
    } else if (auto* choice = dynamic_cast<QVTextSetting*>(&setting)) {
        if (const auto* text = std::get_if<std::string>(&value)) choice->settingValue = *text;
    }
}

template <class Settings> void sortByDisplayOrder(Settings& settings) {
    // The sort is stable, so settings with the same display order keep the order they came in.
    std::stable_sort(settings.begin(), settings.end(), [](const auto& lhs, const auto& rhs) {
        return lhs->displayOrder < rhs->displayOrder;
    });
}

} // namespace

void QVSettingsStorageServiceImplementation::fetchConfigurationWithCompletion(
    QVCompletion<std::shared_ptr<QVConfiguration>> completion) {
    if (configuration_) {
        // Answered through the queue, so the completion does not run inside the caller's own call,
        // just as for those who wait for a fetch.
        platform::DispatchQueue::main()->async(
            [weak = weak_from_this(), done = std::move(completion).block()] {
                auto self = weak.lock();
                done(self ? self->configuration_ : nullptr, std::nullopt);
            });
        return;
    }
    configurationWaiters_.push_back(std::move(completion).block());
    // The flag stays set while a retry is pending, so a caller that asks between two attempts
    // joins that retry and starts no second fetch.
    if (!fetchingConfiguration_) startConfigurationFetch();
}

void QVSettingsStorageServiceImplementation::startConfigurationFetch() {
    fetchingConfiguration_ = true;
    // Cleared so that a timer or network change arriving during the fetch does not start another.
    configurationRetryPending_ = false;
    QVRequired(*this, settingsService, "settingsService")
        .fetchConfigurationWithCompletion([weak = weak_from_this(), generation = generation_](
                                              std::shared_ptr<QVConfiguration> configuration,
                                              std::optional<QVError> error) {
            if (auto self = weak.lock()) {
                self->didFetchConfiguration(generation, std::move(configuration), std::move(error));
            }
        });
}

void QVSettingsStorageServiceImplementation::didFetchConfiguration(
    uint64_t generation, std::shared_ptr<QVConfiguration> configuration,
    std::optional<QVError> error) {
    // The reset that raised the generation has already answered the waiters of this fetch.
    if (generation != generation_) return;
    if (!error) {
        configurationBackoff_.reset();
        fetchingConfiguration_ = false;
        reachabilityObserver_.reset();
        // Has to come before the waiters are answered, because they are given the configuration
        // held at that moment.
        setConfiguration(std::move(configuration));
        answerConfigurationWaiters(std::nullopt);
        return;
    }
    answerConfigurationWaiters(error);
    // A cancellation means the errors handler took the answer over (a lost session or a required
    // update): asking again would meet the same end.
    auto delay = isCancellation(*error) ? std::nullopt : configurationBackoff_.nextDelay();
    if (!delay) {
        // This series of attempts is over: the next caller starts a new fetch, with the delays
        // counted from the beginning.
        configurationBackoff_.reset();
        fetchingConfiguration_ = false;
        reachabilityObserver_.reset();
        return;
    }
    scheduleConfigurationRetry(*delay);
}

void QVSettingsStorageServiceImplementation::scheduleConfigurationRetry(double delay) {
    configurationRetryPending_ = true;
    // The ticket tells a current timer from a stale one. If timer 1 is waiting when the network
    // returns, the early retry raises the ticket to 2, and another failure schedules timer 3. When
    // timer 1 fires, it no longer matches and cannot cut the new delay short.
    const uint64_t ticket = ++configurationRetryTicket_;
    platform::DispatchQueue::main()->after(delay, [weak = weak_from_this(),
                                                   generation = generation_, ticket] {
        auto self = weak.lock();
        if (self && generation == self->generation_ && ticket == self->configurationRetryTicket_)
            self->retryConfigurationFetchNow();
    });
    // One observer serves the whole series of retries; success, the last failure or a reset
    // removes it.
    if (reachabilityObserver_) return;
    // Reachability is posted from the thread that saw the change.
    reachabilityObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        QVReachabilityChangedNotification, nullptr,
        [weak = weak_from_this(), generation = generation_](const platform::Notification&) {
            platform::DispatchQueue::main()->async([weak, generation] {
                auto self = weak.lock();
                // Reachability is read when the block runs, so a change that leaves the network
                // unreachable does not use up a retry.
                if (self && generation == self->generation_ && QVReachability::reachable())
                    self->retryConfigurationFetchNow();
            });
        });
}

void QVSettingsStorageServiceImplementation::retryConfigurationFetchNow() {
    // The timer and the network observer both end here, and whichever comes first takes the
    // pending retry; the other finds nothing to do.
    if (!configurationRetryPending_) return;
    ++configurationRetryTicket_;
    startConfigurationFetch();
}

void QVSettingsStorageServiceImplementation::answerConfigurationWaiters(
    const std::optional<QVError>& error) {
    // The list is emptied before the answers go out, so a waiter that asks again joins a new list
    // and is not answered twice.
    auto waiters = std::exchange(configurationWaiters_, {});
    for (auto& waiter : waiters) {
        platform::DispatchQueue::main()->async([waiter, configuration = configuration_, error] {
            waiter(error ? nullptr : configuration, error);
        });
    }
}

void QVSettingsStorageServiceImplementation::fetchSettingsWithCompletion(
    QVCompletion<Sections> completion) {
    // Each call gets its own backoff, shared by pointer with its retries, so the attempts of one
    // caller do not use up those of another.
    fetchSettings(
        std::move(completion).block(),
        std::make_shared<QVBackoff>(kFirstRetryDelay, kLongestRetryDelay, kMaximumRetries));
}

void QVSettingsStorageServiceImplementation::fetchSettings(SettingsBlock done,
                                                           std::shared_ptr<QVBackoff> backoff) {
    QVRequired(*this, settingsService, "settingsService")
        .fetchSettingsWithCompletion([weak = weak_from_this(), generation = generation_, done,
                                      backoff](Sections sections, std::optional<QVError> error) {
            auto self = weak.lock();
            // The completion still runs when the service is gone or the member has signed out, so
            // the caller is not left waiting.
            if (!self || generation != self->generation_) {
                done({}, signedOutError());
                return;
            }
            if (error) {
                // A newer fetch cancels the running one, so retrying after a cancellation would
                // cancel that newer fetch in turn.
                auto delay = isCancellation(*error) ? std::nullopt : backoff->nextDelay();
                if (!delay) {
                    done({}, std::move(error));
                    return;
                }
                platform::DispatchQueue::main()->after(*delay, [weak, generation, done, backoff] {
                    auto retrying = weak.lock();
                    // Checked again because the member may have signed out during the delay.
                    if (!retrying || generation != retrying->generation_) {
                        done({}, signedOutError());
                        return;
                    }
                    retrying->fetchSettings(done, backoff);
                });
                return;
            }
            // Comes before the list is stored, cached and handed out; otherwise a change still
            // waiting for its answer would jump back to the server's older value.
            self->keepPendingChanges(sections);
            self->settings_ = sortedSettings(sections);
            self->settingsFresh_ = true;
            // The cache gets the sections in the order of the answer, so a cached list is sorted
            // again when it is read.
            QVCacheService::Objects objects(sections.begin(), sections.end());
            QVRequired(*self, self->cacheService, "cacheService")
                .cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
                    QVSettingsListIdentifier, std::move(objects), nullptr);
            done(*self->settings_, std::nullopt);
        });
}

void QVSettingsStorageServiceImplementation::fetchCachedSettingsListWithCompletion(
    QVCompletion<std::optional<Sections>> completion) {
    QVRequired(*this, cacheService, "cacheService")
        .fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
            QVSettingsListIdentifier,
            [weak = weak_from_this(), generation = generation_,
             done = std::move(completion).block()](std::optional<QVCacheService::Objects> objects) {
                auto self = weak.lock();
                if (!self || generation != self->generation_) {
                    done(std::nullopt, signedOutError());
                    return;
                }
                // A list fetched since sign-in is newer than the cached one and must not be
                // overwritten by it, even if the fetch ended while the cache was being read.
                if (self->settingsFresh_) {
                    done(self->settings_, std::nullopt);
                    return;
                }
                if (!objects) {
                    // With no list held, settingWithCodeEnabled looks in the configuration
                    // instead.
                    self->settings_.reset();
                } else {
                    Sections sections;
                    for (const auto& object : *objects) {
                        // Cached objects of other types are skipped.
                        if (auto section = std::dynamic_pointer_cast<QVSettingsSection>(object)) {
                            sections.push_back(std::move(section));
                        }
                    }
                    self->settings_ = sortedSettings(sections);
                }
                done(self->settings_, std::nullopt);
            });
}

void QVSettingsStorageServiceImplementation::changeBoolSettingWithValueWithCompletion(
    const std::shared_ptr<QVBoolSetting>& setting, bool value, QVCompletion<> completion) {
    changeSetting(setting, value, std::move(completion));
}

void QVSettingsStorageServiceImplementation::changeTextSettingWithValueWithCompletion(
    const std::shared_ptr<QVTextSetting>& setting, const std::string& value,
    QVCompletion<> completion) {
    changeSetting(setting, value, std::move(completion));
}

void QVSettingsStorageServiceImplementation::changeSetting(
    const std::shared_ptr<QVSetting>& setting, const Value& value, QVCompletion<> completion) {
    if (!setting) {
        // Runs at once, inside the call, and no change is recorded or sent.
        completion(
            ApplicationErrors::errorWithCodeAndMessage(-1, "There is no setting to change."));
        return;
    }
    std::string code = setting->settingCode.value_or("");
    PendingChange& pending = pendingChanges_[code];
    // Only the first of several unanswered changes records the server's value, and it does so
    // before the new value is set. With "A" on the server and changes to "B" and then "C", the
    // confirmed value stays "A", so two refusals lead back to "A" and not to "B".
    if (!pending.setting) {
        pending.setting = setting;
        pending.confirmedValue = valueOf(*setting);
    }
    // The number lets an answer tell whether a newer change of the same setting has followed.
    uint64_t change = ++changeCount_;
    pending.latestChange = change;
    setValue(*setting, value);
    cache(setting);
    QVRequired(*this, settingsService, "settingsService")
        .changeSettingWithCodeValueCompletion(
            code, value,
            [weak = weak_from_this(), generation = generation_, code, change, value,
             done = std::move(completion).block()](std::optional<QVError> error) {
                // The undo comes before the completion, so a caller that reads the setting there
                // finds the restored value. The completion runs even when the service is gone.
                if (auto self = weak.lock()) {
                    self->didChangeSetting(generation, code, change, value, error);
                }
                done(std::move(error));
            });
}

void QVSettingsStorageServiceImplementation::didChangeSetting(uint64_t generation,
                                                              const std::string& code,
                                                              uint64_t change, const Value& value,
                                                              const std::optional<QVError>& error) {
    if (generation != generation_) return;
    auto found = pendingChanges_.find(code);
    if (found == pendingChanges_.end()) return;
    PendingChange& pending = found->second;
    // Comes before the test for the latest change, because an older accepted change also moves the
    // value to return to: after "A", if "B" is accepted and "C" refused, the setting goes back to
    // "B".
    if (!error) pending.confirmedValue = value;
    // The newer change owns the shown value and the record, and its own answer will settle both.
    if (change != pending.latestChange) return;
    if (error) {
        // This may be an object from a later fetch, since keepPendingChanges moves the record to
        // the fetched one.
        setValue(*pending.setting, pending.confirmedValue);
        cache(pending.setting);
    }
    // With the record gone, the next change takes the setting's current value as the confirmed
    // one.
    pendingChanges_.erase(found);
}

// A fetch brings new setting objects with the server's values. For each setting with an unanswered
// change, this carries the shown value over to the new object and makes the record point to it, so
// that a later refusal is undone in the fetched list.
void QVSettingsStorageServiceImplementation::keepPendingChanges(const Sections& sections) {
    for (const auto& section : sections) {
        if (!section || !section->settings) continue;
        for (const auto& setting : *section->settings) {
            if (!setting) continue;
            auto pending = pendingChanges_.find(setting->settingCode.value_or(""));
            if (pending == pendingChanges_.end() || pending->second.setting == setting) continue;
            // Copied before the record moves on; afterwards the old object could no longer be
            // reached through it.
            setValue(*setting, valueOf(*pending->second.setting));
            pending->second.setting = setting;
        }
    }
}

void QVSettingsStorageServiceImplementation::cache(const std::shared_ptr<QVSetting>& setting) {
    QVRequired(*this, cacheService, "cacheService")
        .cacheObjectWithCompletionBlock(setting, nullptr);
}

bool QVSettingsStorageServiceImplementation::settingWithCodeEnabled(const std::string& code) const {
    // Returns an optional so that a setting that is off ends the search, while one that is not
    // found lets it go on. A setting of another type with the same code is passed over.
    auto enabledIn = [&code](const auto& settings) -> std::optional<bool> {
        for (const auto& setting : settings) {
            if (!setting || setting->settingCode != code) continue;
            if (auto onOff = std::dynamic_pointer_cast<QVBoolSetting>(setting)) {
                return onOff->settingValue;
            }
        }
        return std::nullopt;
    };
    if (settings_) {
        for (const auto& section : *settings_) {
            if (!section || !section->settings) continue;
            if (auto enabled = enabledIn(*section->settings)) return *enabled;
        }
        // A held list decides alone: a code it lacks is off, even if the configuration has it.
        return false;
    }
    if (configuration_ && configuration_->localSettings) {
        return enabledIn(*configuration_->localSettings).value_or(false);
    }
    return false;
}

void QVSettingsStorageServiceImplementation::resetConfiguration() {
    setConfiguration(nullptr);
    settings_.reset();
    settingsFresh_ = false;
    // Answers, timers and network notices from before this point no longer match and are dropped.
    ++generation_;
    pendingChanges_.clear();
    configurationBackoff_.reset();
    fetchingConfiguration_ = false;
    configurationRetryPending_ = false;
    ++configurationRetryTicket_;
    reachabilityObserver_.reset();
    // The waiters run directly, after all state is cleared, so one that asks for the configuration
    // again starts a fetch in the new generation and this reset does not undo it.
    auto waiters = std::exchange(configurationWaiters_, {});
    for (auto& waiter : waiters)
        waiter(nullptr, signedOutError());
}

void QVSettingsStorageServiceImplementation::setConfiguration(
    std::shared_ptr<QVConfiguration> configuration) {
    configuration_ = std::move(configuration);
    // With both held, the local section of the list takes its settings from the new configuration,
    // so that settingWithCodeEnabled, which reads the list first, sees them.
    if (!configuration_ || !settings_) return;
    for (const auto& section : *settings_) {
        if (section && section->settingCode == QVLocalSettingsSectionCode) {
            section->settings = configuration_->localSettings;
            return;
        }
    }
}

// Returns a new list without null sections, but the sections are shared with the argument, and the
// settings inside them are sorted in place.
QVSettingsStorageService::Sections
QVSettingsStorageServiceImplementation::sortedSettings(const Sections& sections) {
    Sections sorted;
    for (const auto& section : sections) {
        if (!section) continue;
        if (section->settings) sortByDisplayOrder(*section->settings);
        sorted.push_back(section);
    }
    sortByDisplayOrder(sorted);
    return sorted;
}
