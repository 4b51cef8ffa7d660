#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

// Slows password guessing: after a few failed sign-ins from one address or for one account,
// further attempts there are refused, unchecked, for a time that doubles with each failure up to
// a cap. A success clears the account's count; an address's count fades once it has been quiet
// for the longest wait. Thread-safe.
class SignInThrottle {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int64_t kFreeFailures = 5;
    static constexpr std::chrono::seconds kFirstWait{1};
    static constexpr std::chrono::seconds kLongestWait{15 * 60};
    // Addresses and accounts remembered at once; the quietest go first.
    static constexpr size_t kMaximumEntries = 10000;

    // How long the attempt must wait; empty when it may be checked now.
    std::optional<std::chrono::seconds> waitFor(const std::string& address,
                                                const std::string& account);
    void failed(const std::string& address, const std::string& account);
    void succeeded(const std::string& account);

private:
    struct Entry {
        int64_t failures = 0;
        Clock::time_point lastFailure;
        Clock::time_point blockedUntil;
    };

    void count(std::map<std::string, Entry>& entries, const std::string& key,
               Clock::time_point now);
    static std::optional<std::chrono::seconds>
    remaining(const std::map<std::string, Entry>& entries, const std::string& key,
              Clock::time_point now);
    static void forgetQuiet(std::map<std::string, Entry>& entries, Clock::time_point now);

    std::mutex mutex_;
    std::map<std::string, Entry> addresses_;
    std::map<std::string, Entry> accounts_;
};

} // namespace server
