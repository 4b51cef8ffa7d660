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
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(source()));
        token += hex;
    }
    return token;
}

} // namespace

PageSessions::PageSessions(std::function<void()> wake) : wake_(std::move(wake)) {}

std::string PageSessions::newPage() {
    std::string token = randomToken();
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        pages_.push_back({token, nullptr});
        if (pages_.size() > kMaxPages) {
            end(pages_.front().hold, ended);
            pages_.pop_front();
        }
    }
    if (ended) wake_();
    return token;
}

bool PageSessions::knows(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return std::any_of(pages_.begin(), pages_.end(),
                       [&](const Page& page) { return page.token == token; });
}

std::shared_ptr<const PageSessions::Hold> PageSessions::hold(const std::string& token) {
    auto hold = std::make_shared<Hold>();
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        const auto page = std::find_if(pages_.begin(), pages_.end(),
                                       [&](const Page& known) { return known.token == token; });
        if (page == pages_.end()) return nullptr;
        end(page->hold, ended);
        page->hold = hold;
    }
    if (ended) wake_();
    return hold;
}

void PageSessions::end(const std::shared_ptr<Hold>& hold, bool& ended) {
    if (!hold) return;
    hold->ended_.store(true);
    ended = true;
}
