#include "Platform/Net/HTTPTimingObservers.h"

#include <vector>

namespace platform {

HTTPTimingObservers& HTTPTimingObservers::shared() {
    static HTTPTimingObservers observers;
    return observers;
}

HTTPTimingObservers::Token HTTPTimingObservers::addObserver(Observer observer) {
    std::lock_guard lock(mutex_);
    Token token = nextToken_++;
    observers_.emplace(token, std::make_shared<const Observer>(std::move(observer)));
    return token;
}

void HTTPTimingObservers::removeObserver(Token token) {
    std::lock_guard lock(mutex_);
    observers_.erase(token);
}

void HTTPTimingObservers::notify(const HTTPTiming& timing) const {
    std::vector<std::shared_ptr<const Observer>> current;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [token, observer] : observers_)
            current.push_back(observer);
    }
    for (const auto& observer : current)
        (*observer)(timing);
}

} // namespace platform
