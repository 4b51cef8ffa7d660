#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

// Slows password guessing without locking the rightful member out. An attempt counts as a
// failure from the moment it is let through to the slow password check until it turns out right,
// so guesses sent at once get no more checks than guesses sent in turn. Failures count per
// address and account pair: after a few, further attempts of that pair are refused, unchecked,
// for a time that doubles with each failure up to a cap. The failures of an account from every
// address only delay it: after a few, its attempts wait a little after its latest failure, never
// longer than a few seconds, so guessing from many addresses is slowed; an address the account
// has signed in from before is not held by them, so its member still gets in while others guess.
// Nothing counts per address alone, since many members may share one. A success clears the pair
// and the account; a count fades once it has been quiet for the longest wait. Thread-safe.
class SignInThrottle {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int64_t kFreeFailures = 5;
    static constexpr std::chrono::seconds kFirstWait{1};
    static constexpr std::chrono::seconds kLongestWait{15 * 60};
    static constexpr std::chrono::seconds kLongestAccountWait{8};
    // Pairs and accounts remembered at once; the quietest go first.
    static constexpr size_t kMaximumEntries = 10000;

    explicit SignInThrottle(std::function<Clock::time_point()> now = Clock::now);

    // How long the attempt must wait, unchecked; empty when it may be checked now, and it then
    // counts as failed until `succeeded`.
    std::optional<std::chrono::seconds> attempt(const std::string& address,
                                                const std::string& account);
    void succeeded(const std::string& address, const std::string& account);

private:
    struct Entry {
        int64_t failures = 0;
        Clock::time_point lastFailure;
        Clock::time_point blockedUntil;
    };

    static std::string pairKey(const std::string& address, const std::string& account);
    static void count(std::map<std::string, Entry>& entries, const std::string& key,
                      Clock::time_point now, Clock::duration longest);
    static std::optional<std::chrono::seconds>
    remaining(const std::map<std::string, Entry>& entries, const std::string& key,
              Clock::time_point now);
    static void forgetQuiet(std::map<std::string, Entry>& entries, Clock::time_point now);
    static void forgetOldest(std::map<std::string, Clock::time_point>& entries);

    const std::function<Clock::time_point()> now_;
    std::mutex mutex_;
    std::map<std::string, Entry> pairs_;
    std::map<std::string, Entry> accounts_;
    // Pairs that have signed in, by their latest success.
    std::map<std::string, Clock::time_point> known_;
};

} // namespace server
