/*
 * Keeps observations in a registry that the center owns and its tokens reach weakly. Adding and
 * removing change the list under the registry's mutex; posting copies the matching entries under
 * that mutex and calls their blocks once it is released. Shared ownership keeps a copied entry
 * alive until the post ends, while its active flag lets a removal still silence it.
 */
#include "Platform/Foundation/NotificationCenter.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace platform {

namespace {
struct Observation {
    uint64_t id;
    std::string name;
    const void* sender;
    std::function<void(const Notification&)> block;
    // Cleared by remove() under the mutex but read by post() without it, hence atomic.
    std::atomic<bool> active{true};
};
} // namespace

struct NotificationCenter::Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<Observation>> observations;
    uint64_t nextId = 1;

    void remove(uint64_t id) {
        std::lock_guard lock(mutex);
        auto it = std::find_if(observations.begin(), observations.end(),
                               [id](const auto& observation) { return observation->id == id; });
        if (it == observations.end()) return;
        (*it)->active = false;
        observations.erase(it);
    }
};

NotificationCenter::NotificationCenter() : registry_(std::make_shared<Registry>()) {}

NotificationCenter& NotificationCenter::defaultCenter() {
    // Never destroyed: tokens held by other statics may unregister during exit.
    static auto* center = new NotificationCenter();
    return *center;
}

std::shared_ptr<NotificationObserver>
NotificationCenter::addObserver(std::string name, const void* sender,
                                std::function<void(const Notification&)> block) {
    auto observation = std::make_shared<Observation>();
    observation->name = std::move(name);
    observation->sender = sender;
    observation->block = std::move(block);
    {
        std::lock_guard lock(registry_->mutex);
        observation->id = registry_->nextId++;
        registry_->observations.push_back(observation);
    }
    // The token holds the registry weakly, so one that outlives its center finds nothing to lock
    // and does nothing.
    return std::make_shared<NotificationObserver>(
        [weakRegistry = std::weak_ptr<Registry>(registry_), id = observation->id] {
            if (auto registry = weakRegistry.lock()) registry->remove(id);
        });
}

void NotificationCenter::removeObserver(const std::shared_ptr<NotificationObserver>& token) {
    if (token) token->remove();
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<std::shared_ptr<Observation>> matching;
    {
        std::lock_guard lock(registry_->mutex);
        for (const auto& observation : registry_->observations) {
            // An observation without a sender hears each post of its name; one for sender A misses
            // a post whose sender is nullptr.
            if (observation->name == notification.name &&
                (!observation->sender || observation->sender == notification.sender)) {
                matching.push_back(observation);
            }
        }
    }
    for (const auto& observation : matching) {
        // Read just before the call: when the first of two matching blocks removes the second, the
        // second is skipped although it was already copied.
        if (observation->active) observation->block(notification);
    }
}

void NotificationCenter::post(std::string name, std::any object, const void* sender,
                              std::map<std::string, std::any> userInfo) {
    post(Notification{std::move(name), std::move(object), sender, std::move(userInfo)});
}

} // namespace platform
