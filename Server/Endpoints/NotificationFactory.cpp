/*
 * Builds notification records as JSON from members and content items, without storing or sending
 * them. The builders start from record(), which makes the common frame with a new ID and an empty
 * list of actions, and then add the buttons and the "related_to" reference where the notice is
 * about something. Callers hand the result to the notification store or to NotificationSender,
 * which takes the push text from the content's "title" and the push target from "related_to", so
 * those names must stay in step with it.
 */
#include "Server/Endpoints/NotificationFactory.h"

#include "Server/Content/ContentItem.h"
#include "Server/Core/ServerTime.h"
#include "Server/Endpoints/ProfileJSON.h"
#include "Server/Security/SecureRandom.h"
#include "Server/Store/MemberRecord.h"

namespace server {

namespace {

// The application's own links, which its router opens by unique id.
std::string appLink(const std::string& kind, const std::string& uniqueID) {
    return "quovana:///" + kind + "/" + uniqueID;
}

} // namespace

// The ID is drawn here, before anything is stored, so that a builder can put it into the record's
// own dismiss link. "actions" starts as an empty array, so notices without buttons still carry the
// field.
nlohmann::json NotificationFactory::record(const std::string& type, bool actionable, int64_t time,
                                           nlohmann::json content) {
    // The inner lists are pairs that start with a string, which makes the JSON library build an
    // object and not an array.
    return {{"id", "ntf_" + SecureRandom::hex(8)}, {"type", type},
            {"is_actionable", actionable},         {"created", ServerTime::dateText(time)},
            {"content", std::move(content)},       {"actions", nlohmann::json::array()}};
}

nlohmann::json NotificationFactory::action(const std::string& label, const std::string& behavior,
                                           const std::string& type, const std::string& link) {
    nlohmann::json action = {{"label", label}, {"action", behavior}, {"type", type}};
    // The behavior decides which key holds the link: "API_CALL" puts it under "apiUrl", any other
    // value under "iosUri".
    action[behavior == "API_CALL" ? "apiUrl" : "iosUri"] = link;
    return action;
}

// A viewer without a headline gets an empty description, so the field stays a string and is not
// null.
nlohmann::json NotificationFactory::profileViewed(const MemberRecord& viewer,
                                                  const std::string& origin, int64_t time) {
    auto notification = record("NMSG_PROFILE_VIEW", false, time,
                               {{"image_url", ProfileJSON::avatarURL(viewer, origin)},
                                {"title", viewer.name() + " viewed your profile"},
                                {"description", viewer.headline.value_or("")},
                                {"profile_id", viewer.profileID},
                                {"profile_name", viewer.name()},
                                {"action_title", "viewed your profile"}});
    notification["actions"].push_back(
        action("View profile", "INTERNAL_REDIRECT", "TAP", appLink("PROFILE", viewer.profileID)));
    // NotificationSender looks here for "unique_id" and "type"; without them the push data would
    // hold empty strings.
    notification["related_to"] = ProfileJSON::reference(viewer, origin);
    return notification;
}

// The item's own type becomes the kind in the link, so one builder serves different types of
// content.
nlohmann::json NotificationFactory::itemUpdated(const ContentItem& item, int64_t time) {
    auto notification = record("NMSG_BOOKMARK_UPDATE", false, time,
                               {{"image_url", item.imageURL},
                                {"title", "An item you follow was updated"},
                                {"description", item.title},
                                {"item_title", item.title},
                                {"action_title", "was updated"}});
    notification["actions"].push_back(
        action("Open", "INTERNAL_REDIRECT", "TAP", appLink(item.type, item.uniqueID)));
    notification["related_to"] = item.reference;
    return notification;
}

// The link kind is fixed to SYNDICATE whatever the item's type says, so callers must pass a
// syndicate.
nlohmann::json NotificationFactory::syndicateUpdated(const ContentItem& syndicate, int64_t time) {
    auto notification = record("NMSG_SYNDICATE_UPDATE", false, time,
                               {{"image_url", syndicate.imageURL},
                                {"title", "New documents in a syndicate"},
                                {"description", syndicate.title},
                                {"item_title", syndicate.title},
                                {"action_title", "has new documents"}});
    notification["actions"].push_back(
        action("Open", "INTERNAL_REDIRECT", "TAP", appLink("SYNDICATE", syndicate.uniqueID)));
    notification["related_to"] = syndicate.reference;
    return notification;
}

// Has no actions and no "related_to", since it is about no single item; the count only appears in
// the text.
nlohmann::json NotificationFactory::feedUpdated(int newItems, int64_t time) {
    return record("NMSG_SYS_FEED_UPDATE", false, time,
                  {{"title", "New in your feed"},
                   {"description", std::to_string(newItems) + " new items since your last visit"}});
}

// Shares its type with feedUpdated(), so only the texts tell the two apart.
nlohmann::json NotificationFactory::feedWelcome(int64_t time) {
    return record("NMSG_SYS_FEED_UPDATE", false, time,
                  {{"title", "Welcome to Quovana"},
                   {"description", "Your feed is ready: news, events and jobs for investors."}});
}

// An actionable notice with four actions: two open the event in the application and two call the
// server. The origin must not end in a slash, because the paths added to it begin with one.
nlohmann::json NotificationFactory::eventInvitation(const ContentItem& event,
                                                    const std::string& origin, int64_t time) {
    auto notification = record("NMSG_EVENT_INVITATION", true, time,
                               {{"image_url", event.imageURL},
                                {"title", "You are invited"},
                                {"description", event.title},
                                {"item_title", event.title},
                                {"action_title", "invites you"}});
    // This has to be a reference: pushing to a copy would leave the record's own list empty.
    auto& actions = notification["actions"];
    actions.push_back(action("Open", "INTERNAL_REDIRECT", "TAP", appLink("EVENT", event.uniqueID)));
    actions.push_back(action("Attend", "API_CALL", "PRIMARY_BTN",
                             origin + "/api/v1/events/" + event.uniqueID + "/rsvp/"));
    actions.push_back(
        action("Details", "INTERNAL_REDIRECT", "SECONDARY_BTN", appLink("EVENT", event.uniqueID)));
    // Uses the ID that record() has just drawn: "ntf_1" gives a path ending in
    // /notifications/ntf_1/dismiss/, which matches the POST route in NotificationEndpoints. The
    // record must therefore be stored under this same ID.
    actions.push_back(action("Not now", "API_CALL", "CANCEL",
                             origin + "/api/v1/notifications/" +
                                 notification["id"].get<std::string>() + "/dismiss/"));
    notification["related_to"] = event.reference;
    return notification;
}

// Built like the invitation, but about a member, so the avatar and the reference need the origin
// too.
nlohmann::json NotificationFactory::introduction(const MemberRecord& person,
                                                 const std::string& origin, int64_t time) {
    auto notification = record("NMSG_INTRODUCTION", true, time,
                               {{"image_url", ProfileJSON::avatarURL(person, origin)},
                                {"title", "Meet " + person.name()},
                                {"description", person.headline.value_or("")},
                                {"profile_id", person.profileID},
                                {"profile_name", person.name()}});
    auto& actions = notification["actions"];
    actions.push_back(
        action("View profile", "INTERNAL_REDIRECT", "TAP", appLink("PROFILE", person.profileID)));
    // The CHAT link carries the person's profile ID, not the ID of a chat.
    actions.push_back(
        action("Say hello", "INTERNAL_REDIRECT", "PRIMARY_BTN", appLink("CHAT", person.profileID)));
    actions.push_back(action("Not now", "API_CALL", "CANCEL",
                             origin + "/api/v1/notifications/" +
                                 notification["id"].get<std::string>() + "/dismiss/"));
    notification["related_to"] = ProfileJSON::reference(person, origin);
    return notification;
}

} // namespace server
