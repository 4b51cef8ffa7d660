#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// A thread-safe list of callbacks told about events of one kind. Observers run on the notifying
// thread, outside the lock, so one may add or remove observers while being told.
template <class Event> class ObserverList {
public:
    using Observer = std::function<void(const Event&)>;
    using Token = uint64_t;

    Token addObserver(Observer observer) {
        std::lock_guard lock(mutex_);
        const Token token = nextToken_++;
        observers_.emplace(token, std::make_shared<const Observer>(std::move(observer)));
        return token;
    }

    // A notification already under way may still reach the observer once.
    void removeObserver(Token token) {
        std::lock_guard lock(mutex_);
        observers_.erase(token);
    }

    void notify(const Event& event) const {
        std::vector<std::shared_ptr<const Observer>> current;
        {
            std::lock_guard lock(mutex_);
            for (const auto& entry : observers_)
                current.push_back(entry.second);
        }
        for (const auto& observer : current)
            (*observer)(event);
    }

private:
    mutable std::mutex mutex_;
    std::map<Token, std::shared_ptr<const Observer>> observers_;
    Token nextToken_ = 1;
};

} // namespace platform
