/*
 * Decides whether a sign-in attempt may go on to the password check, from three maps under one
 * mutex: failures by pair, failures by account, and the pairs that have signed in. `attempt` reads
 * the waits and, when neither holds, counts a failure in both maps at once. `succeeded` must
 * follow only a right password, since it wipes both counts and marks the pair as known.
 */
#include "Server/Security/SignInThrottle.h"

#include <algorithm>
#include <vector>

namespace server {

SignInThrottle::SignInThrottle(std::function<Clock::time_point()> now) : now_(std::move(now)) {}

std::string SignInThrottle::pairKey(const std::string& address, const std::string& account) {
    // No address holds a line break.
    return address + "\n" + account;
}

std::optional<std::chrono::seconds> SignInThrottle::attempt(const std::string& address,
                                                            const std::string& account) {
    std::lock_guard lock(mutex_);
    const auto now = now_();
    const std::string pair = pairKey(address, account);
    auto byPair = remaining(pairs_, pair, now);
    auto byAccount = known_.contains(pair) ? std::nullopt : remaining(accounts_, account, now);
    // A refused attempt returns before it is counted, so retrying during a wait does not lengthen
    // it.
    if (byPair || byAccount)
        return std::max(byPair.value_or(std::chrono::seconds(0)),
                        byAccount.value_or(std::chrono::seconds(0)));
    count(pairs_, pair, now, kLongestWait);
    count(accounts_, account, now, kLongestAccountWait);
    return std::nullopt;
}

void SignInThrottle::succeeded(const std::string& address, const std::string& account) {
    std::lock_guard lock(mutex_);
    const std::string pair = pairKey(address, account);
    pairs_.erase(pair);
    accounts_.erase(account);
    if (known_.size() >= kMaximumEntries && !known_.contains(pair)) forgetOldest(known_);
    known_[pair] = now_();
}

void SignInThrottle::count(std::map<std::string, Entry>& entries, const std::string& key,
                           Clock::time_point now, Clock::duration longest) {
    if (entries.size() >= kMaximumEntries && !entries.contains(key)) forgetQuiet(entries, now);
    auto& entry = entries[key];
    // A new entry starts with no failures, so this reset matters only for old ones. Account counts
    // fade after the same 15 minutes, although their blocks are far shorter.
    if (now - entry.lastFailure > kLongestWait) entry.failures = 0;
    entry.failures += 1;
    entry.lastFailure = now;
    if (entry.failures < kFreeFailures) return;
    // The fifth failure blocks for 1 second, the sixth for 2, the eighth for 8; the fifteenth
    // would give 1024 and is cut to 900 for a pair. The limit of 20 keeps the shift from
    // overflowing.
    const int64_t doublings = std::min<int64_t>(entry.failures - kFreeFailures, 20);
    entry.blockedUntil =
        now + std::min<Clock::duration>(kFirstWait * (int64_t{1} << doublings), longest);
}

std::optional<std::chrono::seconds>
SignInThrottle::remaining(const std::map<std::string, Entry>& entries, const std::string& key,
                          Clock::time_point now) {
    auto found = entries.find(key);
    if (found == entries.end() || found->second.blockedUntil <= now) return std::nullopt;
    // Rounded up, so a remaining 0.2 seconds is reported as 1 and not as no wait.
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

// Needs a non-empty map, as the median is read by index. Entries as old as the median go too, so
// at least one place is freed.
void SignInThrottle::forgetOldest(std::map<std::string, Clock::time_point>& entries) {
    std::vector<Clock::time_point> times;
    for (const auto& [key, time] : entries)
        times.push_back(time);
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    const auto median = times[times.size() / 2];
    std::erase_if(entries, [&](const auto& entry) { return entry.second <= median; });
}

} // namespace server
