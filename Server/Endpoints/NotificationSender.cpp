#include "Server/Endpoints/NotificationSender.h"

#include "Server/Core/ServerContext.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/MessagePublisher.h"

#include "Platform/Foundation/JSON.h"

namespace server {

void NotificationSender::send(const std::string& profileID, const std::string& audience,
                              const nlohmann::json& record) {
    context_.notifications.insert(profileID, audience, record);
    nlohmann::json publication = record;
    publication["is_read"] = false;
    // The gateway turns this part into a push for the member's registered devices; its Bookmark
    // and Discuss actions act on the item the notice is about.
    const auto related = record.value("related_to", nlohmann::json::object());
    const std::string objectID = related.is_object() ? related.value("unique_id", "") : "";
    const std::string type = related.is_object() ? related.value("type", "") : "";
    const auto content = record.value("content", nlohmann::json::object());
    publication["pn_apns"] = {{"aps",
                               {{"alert", content.is_object() ? content.value("title", "") : ""},
                                {"category", "bookmark_discuss"}}},
                              {"data",
                               {{"objectID", objectID},
                                {"type", type},
                                {"discuss_deeplink", "quovana:///" + type + "/" + objectID}}}};
    context_.publisher->publish(ChannelNames::notifications(profileID), publication);
}

} // namespace server
