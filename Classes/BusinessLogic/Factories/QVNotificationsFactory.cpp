/*
 * Maps notification payloads and keeps the half that belongs to the place asked for. Both public
 * methods run the same loop with opposite flags, so one predicate decides the split and no
 * notification can land in both places or in neither.
 */
#include "Classes/BusinessLogic/Factories/QVNotificationsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Platform/Foundation/JSON.h"

namespace {

constexpr const char* kNewsType = "NEWS";

// An actionable notification goes to the feed whatever its type.
bool belongsToFeed(const QVNotification& notification) {
    return notification.isActionable || notification.type == kQVNotificationTypeFeedUpdate;
}

std::vector<std::shared_ptr<QVNotification>> notificationsForPlace(const nlohmann::json& objects,
                                                                   bool feed) {
    std::vector<std::shared_ptr<QVNotification>> result;
    if (!objects.is_array()) return result;
    for (const auto& object : objects) {
        if (!object.is_object()) continue;
        auto notification = BaseObject::objectWithProperties<QVNotification>(object);
        // The test reads mapped fields, so it can only come after the mapping; skipped
        // notifications avoid the second mapping below.
        if (belongsToFeed(*notification) != feed) continue;
        if (notification->relatedFeedObject && notification->relatedFeedObject->type == kNewsType)
            notification->relatedFeedObject =
                BaseObject::objectWithProperties<QVFeedNewsSimple>(object.at("related_to"));
        result.push_back(std::move(notification));
    }
    return result;
}

} // namespace

std::vector<std::shared_ptr<QVNotification>>
QVNotificationsFactory::feedNotificationsFromObjects(const nlohmann::json& objects) {
    return notificationsForPlace(objects, true);
}

std::vector<std::shared_ptr<QVNotification>>
QVNotificationsFactory::notificationsFromObjects(const nlohmann::json& objects) {
    return notificationsForPlace(objects, false);
}
