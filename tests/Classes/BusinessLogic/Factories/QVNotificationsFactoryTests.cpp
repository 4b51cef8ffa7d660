/*
 * Checks how one list of notification objects is split between two factory calls, and which class
 * the object related to a notification gets. Both calls read the same array and pick complementary
 * parts of it, so the tests compare ids in order to show that nothing is lost or listed twice.
 */
#include "Classes/BusinessLogic/Factories/QVNotificationsFactory.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

#include <typeinfo>

using nlohmann::json;

namespace {

// An absent id becomes "?", so it shows up as a mismatch in the comparison instead of an empty
// optional being dereferenced.
std::vector<std::string> identifiers(const std::vector<std::shared_ptr<QVNotification>>& list) {
    std::vector<std::string> result;
    for (const auto& notification : list)
        result.push_back(notification->uniqueID.value_or("?"));
    return result;
}

} // namespace

// An object goes to the feed list if it is actionable or its type is exactly NMSG_SYS_FEED_UPDATE,
// and to the plain list otherwise. A missing is_actionable counts as false, so "untyped" is plain.
// Six objects split three and three, and the string lands in neither list.
TEST(QVNotificationsFactory, EveryNotificationGoesToExactlyOnePlace) {
    auto objects = json::parse(R"([
        {"id": "actionable", "is_actionable": true, "type": "NMSG_PROFILE_VIEW"},
        {"id": "feed-update", "is_actionable": false, "type": "NMSG_SYS_FEED_UPDATE"},
        {"id": "plain", "is_actionable": false, "type": "NMSG_PROFILE_VIEW"},
        {"id": "actionable-update", "is_actionable": true, "type": "NMSG_SYS_FEED_UPDATE"},
        {"id": "untyped"},
        "not an object",
        {"id": "lower-case-update", "type": "nmsg_sys_feed_update"}])");
    EXPECT_EQ(identifiers(QVNotificationsFactory::feedNotificationsFromObjects(objects)),
              (std::vector<std::string>{"actionable", "feed-update", "actionable-update"}));
    EXPECT_EQ(identifiers(QVNotificationsFactory::notificationsFromObjects(objects)),
              (std::vector<std::string>{"plain", "untyped", "lower-case-update"}));

    for (const char* empty : {"[]", "{}", "null"}) {
        EXPECT_TRUE(
            QVNotificationsFactory::feedNotificationsFromObjects(json::parse(empty)).empty());
        EXPECT_TRUE(QVNotificationsFactory::notificationsFromObjects(json::parse(empty)).empty());
    }
}

// The type of "related_to" picks the class: NEWS gives simple news, while EVENT stays a plain feed
// object.
TEST(QVNotificationsFactory, ANewsItemBecomesSimpleNews) {
    auto objects = json::parse(R"([
        {"id": "news", "related_to": {"unique_id": "news_1", "type": "NEWS", "title": "Rates",
                                      "pictureUrl": "https://img.example.com/r.png"}},
        {"id": "event", "related_to": {"unique_id": "event_1", "type": "EVENT"}},
        {"id": "none"}])");
    auto notifications = QVNotificationsFactory::notificationsFromObjects(objects);
    ASSERT_EQ(notifications.size(), 3u);

    const auto& news = notifications[0]->relatedFeedObject;
    ASSERT_TRUE(news);
    // typeid on a reference gives the exact dynamic class. A pointer cast to QVFeedObject would
    // also accept a subclass, so it could not prove that the event below is the base class itself.
    const QVFeedObject& newsObject = *news;
    EXPECT_EQ(typeid(newsObject), typeid(QVFeedNewsSimple));
    EXPECT_EQ(news->uniqueID, "news_1");
    EXPECT_EQ(news->title, "Rates");
    EXPECT_EQ(news->imageURL->absoluteString(), "https://img.example.com/r.png");

    const auto& event = notifications[1]->relatedFeedObject;
    ASSERT_TRUE(event);
    const QVFeedObject& eventObject = *event;
    EXPECT_EQ(typeid(eventObject), typeid(QVFeedObject));
    EXPECT_EQ(event->uniqueID, "event_1");
    // Without "related_to" the pointer stays null, so users of a notification must check it.
    EXPECT_FALSE(notifications[2]->relatedFeedObject);
}
