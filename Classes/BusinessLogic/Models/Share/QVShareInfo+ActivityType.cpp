/*
 * Picks the share item for an activity by comparing its name with the known channels.
 */
#include "Classes/BusinessLogic/Models/Share/QVShareInfo+ActivityType.h"

#include "Classes/BusinessLogic/Models/Share/QVActivityType.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"

std::shared_ptr<QVShareItem> shareItemForActivityType(const QVShareInfo& shareInfo,
                                                      std::string_view activityType) {
    if (activityType == kQVActivityTypePostToFacebook) return shareInfo.facebookItem;
    if (activityType == kQVActivityTypePostToTwitter) return shareInfo.twitterItem;
    if (activityType == kQVActivityTypeMessage) return shareInfo.messagesItem;
    // Mail needs its own line: without it, mail would fall through to the generic item and the
    // text and link providers would answer for it as well.
    if (activityType == kQVActivityTypeMail) return nullptr;
    return shareInfo.otherItem;
}
