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
    context_.publisher->publish(ChannelNames::notifications(profileID), publication);
}

} // namespace server
