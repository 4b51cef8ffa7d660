/*
 * Tracks page tokens through two queues: newPage() puts a token in the pending one, and the first
 * hold() for it moves it to the open one. Both queues share one mutex, while a waiting read polls
 * its own Hold's atomic flag without that lock.
 */
#include "App/Web/PageSessions.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

std::string randomToken() {
    std::random_device source;
    std::string token;
    for (int word = 0; word < 4; ++word) {
        char hex[9];
        // Zero padding makes each word eight digits, so a token has 32 characters; the ninth place
        // is for the terminator.
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(source()));
        token += hex;
    }
    return token;
}

} // namespace

PageSessions::PageSessions(std::function<void()> wake) : wake_(std::move(wake)) {}

std::string PageSessions::newPage() {
    std::string token = randomToken();
    std::lock_guard lock(mutex_);
    pending_.push_back(token);
    if (pending_.size() > kMaxPendingPages) pending_.pop_front();
    return token;
}

bool PageSessions::knows(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return std::find(pending_.begin(), pending_.end(), token) != pending_.end() ||
           std::any_of(open_.begin(), open_.end(),
                       [&](const Page& page) { return page.token == token; });
}

std::shared_ptr<const PageSessions::Hold> PageSessions::hold(const std::string& token) {
    auto hold = std::make_shared<Hold>();
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        auto page = std::find_if(open_.begin(), open_.end(),
                                 [&](const Page& known) { return known.token == token; });
        if (page != open_.end()) {
            // A page that reads again keeps its place in the queue, so the bound drops pages by
            // when they first opened.
            end(page->hold, ended);
            page->hold = hold;
        } else {
            const auto pending = std::find(pending_.begin(), pending_.end(), token);
            if (pending == pending_.end()) return nullptr;
            pending_.erase(pending);
            open_.push_back({token, hold});
            if (open_.size() > kMaxPages) {
                end(open_.front().hold, ended);
                open_.pop_front();
            }
        }
    }
    // Called once the mutex is released, so wake_ may take other locks or call back here.
    if (ended) wake_();
    return hold;
}

void PageSessions::end(const std::shared_ptr<Hold>& hold, bool& ended) {
    if (!hold) return;
    hold->ended_.store(true);
    ended = true;
}
