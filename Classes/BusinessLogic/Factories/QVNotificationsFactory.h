#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

class QVNotification;

// Splits notification payloads between the feed's strip and the Notifications tab: every
// notification belongs to exactly one of the two. Both take an array of JSON objects and keep the
// input order; anything but an array gives none, and elements that are not objects are dropped.
// A notification about a news item carries a QVFeedNewsSimple, so it opens as simple news.
class QVNotificationsFactory {
public:
    // Actionable notifications, and feed updates.
    static std::vector<std::shared_ptr<QVNotification>>
    feedNotificationsFromObjects(const nlohmann::json& objects);
    // Everything else.
    static std::vector<std::shared_ptr<QVNotification>>
    notificationsFromObjects(const nlohmann::json& objects);
};
