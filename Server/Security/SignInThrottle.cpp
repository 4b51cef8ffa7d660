#include "Server/Security/SignInThrottle.h"

#include <algorithm>
#include <vector>

namespace server {

SignInThrottle::SignInThrottle(std::function<Clock::time_point()> now) : now_(std::move(now)) {}

std::string SignInThrottle::pairKey(const std::string& address, const std::string& account) {
    // No address holds a line break.
    return address + "\n" + account;
}

std::optional<std::chrono::seconds> SignInThrottle::waitFor(const std::string& address,
                                                            const std::string& account) {
    std::lock_guard lock(mutex_);
    const auto now = now_();
    auto byPair = remaining(pairs_, pairKey(address, account), now);
    auto byAccount = remaining(accounts_, account, now);
    if (!byPair) return byAccount;
    if (!byAccount) return byPair;
    return std::max(*byPair, *byAccount);
}

void SignInThrottle::failed(const std::string& address, const std::string& account) {
    std::lock_guard lock(mutex_);
    const auto now = now_();
    count(pairs_, pairKey(address, account), now, kLongestWait);
    count(accounts_, account, now, kLongestAccountWait);
}

void SignInThrottle::succeeded(const std::string& address, const std::string& account) {
    std::lock_guard lock(mutex_);
    pairs_.erase(pairKey(address, account));
    accounts_.erase(account);
}

void SignInThrottle::count(std::map<std::string, Entry>& entries, const std::string& key,
                           Clock::time_point now, Clock::duration longest) {
    if (entries.size() >= kMaximumEntries && !entries.contains(key)) forgetQuiet(entries, now);
    auto& entry = entries[key];
    if (now - entry.lastFailure > kLongestWait) entry.failures = 0;
    entry.failures += 1;
    entry.lastFailure = now;
    if (entry.failures < kFreeFailures) return;
    const int64_t doublings = std::min<int64_t>(entry.failures - kFreeFailures, 20);
    entry.blockedUntil =
        now + std::min<Clock::duration>(kFirstWait * (int64_t{1} << doublings), longest);
}

std::optional<std::chrono::seconds>
SignInThrottle::remaining(const std::map<std::string, Entry>& entries, const std::string& key,
                          Clock::time_point now) {
    auto found = entries.find(key);
    if (found == entries.end() || found->second.blockedUntil <= now) return std::nullopt;
    return std::chrono::ceil<std::chrono::seconds>(found->second.blockedUntil - now);
}

void SignInThrottle::forgetQuiet(std::map<std::string, Entry>& entries, Clock::time_point now) {
    std::erase_if(entries,
                  [&](const auto& entry) { return now - entry.second.lastFailure > kLongestWait; });
    // Still full: the quietest half goes.
    if (entries.size() < kMaximumEntries) return;
    std::vector<Clock::time_point> times;
    for (const auto& [key, entry] : entries)
        times.push_back(entry.lastFailure);
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    const auto median = times[times.size() / 2];
    std::erase_if(entries, [&](const auto& entry) { return entry.second.lastFailure < median; });
}

} // namespace server
