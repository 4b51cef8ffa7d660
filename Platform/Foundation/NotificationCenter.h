#pragma once

#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationObserver.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

// Delivers notifications by name, and optionally by sender, to the blocks registered for them.
// Thread-safe. Blocks run synchronously on the posting thread, without any lock held, so a block
// may post, add or remove observers. Observers added during a post hear the next one; an
// observer removed during a post is not called after its removal.
class NotificationCenter {
public:
    NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();

    // sender nullptr = from anyone. The token unregisters when destroyed.
    [[nodiscard]] std::shared_ptr<NotificationObserver>
    addObserver(std::string name, const void* sender,
                std::function<void(const Notification&)> block);
    void removeObserver(const std::shared_ptr<NotificationObserver>& token);
    void post(const Notification& notification);
    void post(std::string name, std::any object = {}, const void* sender = nullptr,
              std::map<std::string, std::any> userInfo = {});

private:
    struct Registry;
    std::shared_ptr<Registry> registry_;
};

} // namespace platform
