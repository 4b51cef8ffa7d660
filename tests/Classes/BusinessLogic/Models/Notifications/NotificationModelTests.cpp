/*
 * Checks that a notification with its content, actions and related object is read from server
 * JSON, and that it survives being cached and read back. One sample text feeds both tests, and
 * expectFullNotification holds the shared expectations, so the fresh and the cached object are
 * measured alike. A separate table covers the words that choose an action's behaviour and type,
 * including the fallbacks for unknown ones.
 */
#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Classes/BusinessLogic/Cache/CacheTestFixture.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// The "type" and "title" keys occur at several levels, and "description" sits inside the content,
// so a key read into the wrong object or field shows up in the checks.
const char* kNotification = R"({
    "id": "n_1", "type": "NMSG_PROFILE_VIEW", "is_read": true, "is_actionable": true,
    "content": {"image_url": "https://img.example.com/n.png", "title": "Profile views",
                "description": "Ann viewed your profile", "profile_id": "prof_a",
                "profile_name": "Ann", "item_title": "Your profile", "action_title": "viewed"},
    "actions": [
        {"label": "Say hello", "action": "INTERNAL_REDIRECT", "type": "PRIMARY_BTN",
         "iosUri": "quovana://profile/prof_a", "apkUri": "quovana-android://profile/prof_a",
         "apiUrl": "https://api.example.com/api/v1/hello/", "webUrl": "https://www.example.com/p/a"},
        {"label": "Dismiss", "action": "API_CALL", "type": "CANCEL"}],
    "related_to": {"unique_id": "prof_a", "type": "PROFILE", "title": "Ann"}})";

// An absent link becomes "(none)", so a missing URL fails as a plain text mismatch instead of
// dereferencing an empty optional.
std::string notificationText(const platform::OptionalURL& url) {
    return url ? url->absoluteString() : "(none)";
}

// An ASSERT that fails in here returns from this helper only; the calling test goes on with its
// next statement.
void expectFullNotification(const QVNotification& notification) {
    EXPECT_EQ(notification.uniqueID, "n_1");
    // The "id" is a text here and goes to uniqueID, so the numeric objectID must keep its default.
    EXPECT_EQ(notification.objectID, 0);
    EXPECT_EQ(notification.type, "NMSG_PROFILE_VIEW");
    EXPECT_TRUE(notification.isRead);
    EXPECT_TRUE(notification.isActionable);
    ASSERT_TRUE(notification.content);
    const auto& content = *notification.content;
    EXPECT_EQ(notificationText(content.imageURL), "https://img.example.com/n.png");
    EXPECT_EQ(content.title, "Profile views");
    EXPECT_EQ(content.summary, "Ann viewed your profile");
    // The content's "description" is read into summary, and the general description field must
    // stay empty.
    EXPECT_EQ(content.objectDescription, std::nullopt);
    EXPECT_EQ(content.triggerProfileUniqueID, "prof_a");
    EXPECT_EQ(content.triggerProfileName, "Ann");
    EXPECT_EQ(content.itemTitle, "Your profile");
    EXPECT_EQ(content.actionTitle, "viewed");
    ASSERT_TRUE(notification.actions);
    // Both actions must be present before at(0) and at(1) are used below.
    ASSERT_EQ(notification.actions->size(), 2u);
    const auto& hello = *notification.actions->at(0);
    EXPECT_EQ(hello.title, "Say hello");
    EXPECT_EQ(hello.behavior, QVNotificationActionBehaviorInternalRedirect);
    EXPECT_EQ(hello.actionType, QVNotificationActionTypePrimaryButton);
    // The "type" key of an action is translated into actionType, so the text field named type is
    // expected to stay empty.
    EXPECT_EQ(hello.type, std::nullopt);
    EXPECT_EQ(notificationText(hello.iosURL), "quovana://profile/prof_a");
    EXPECT_EQ(notificationText(hello.apkURL), "quovana-android://profile/prof_a");
    EXPECT_EQ(notificationText(hello.apiURL), "https://api.example.com/api/v1/hello/");
    EXPECT_EQ(notificationText(hello.webURL), "https://www.example.com/p/a");
    EXPECT_EQ(notification.actions->at(1)->actionType, QVNotificationActionTypeCancel);
    ASSERT_TRUE(notification.relatedFeedObject);
    EXPECT_EQ(notification.relatedFeedObject->uniqueID, "prof_a");
    EXPECT_EQ(notification.relatedFeedObject->title, "Ann");
}

} // namespace

TEST(NotificationModels, ReadANotificationWithItsContentAndActions) {
    auto notification =
        BaseObject::objectWithProperties<QVNotification>(json::parse(kNotification));
    expectFullNotification(*notification);
}

// Every link of a notification is written back as its text, so the cached form keeps them.
TEST_F(CacheTest, ACachedNotificationKeepsItsLinks) {
    auto notification =
        BaseObject::objectWithProperties<QVNotification>(json::parse(kNotification));
    // Set to true so that the final check proves something: a pending operation is not part of the
    // cached form, and the restored object must say false.
    notification->isOperationPending = true;
    QVBaseObjectCache::cacheObject(notification);
    // Gives up the test's own reference before the lookup, so what is read back comes from the
    // cache.
    notification.reset();

    // The key is the class name, an underscore and the unique identifier: QVNotification and n_1.
    auto read = std::dynamic_pointer_cast<QVNotification>(
        QVBaseObjectCache::cachedObjectWithCacheKey("QVNotification_n_1"));
    ASSERT_TRUE(read);
    expectFullNotification(*read);
    EXPECT_FALSE(read->isOperationPending);
}

TEST(NotificationModels, ActionWordTables) {
    // The inputs are json values rather than strings, so null and numbers can be tried beside
    // words.
    struct Case {
        json action;
        json type;
        int32_t behavior;
        int32_t actionType;
    };
    // Words outside the tables, nulls and numbers all fall back to an API call and a tap; OPEN_WEB
    // with LONG_PRESS shows this for both keys at once.
    for (const auto& c : std::vector<Case>{
             {"API_CALL", "TAP", QVNotificationActionBehaviorAPICall, QVNotificationActionTypeTap},
             {"INTERNAL_REDIRECT", "PRIMARY_BTN", QVNotificationActionBehaviorInternalRedirect,
              QVNotificationActionTypePrimaryButton},
             {"API_CALL", "SECONDARY_BTN", QVNotificationActionBehaviorAPICall,
              QVNotificationActionTypeSecondaryButton},
             {"OPEN_WEB", "LONG_PRESS", QVNotificationActionBehaviorAPICall,
              QVNotificationActionTypeTap},
             {nullptr, nullptr, QVNotificationActionBehaviorAPICall, QVNotificationActionTypeTap},
             {1, 2, QVNotificationActionBehaviorAPICall, QVNotificationActionTypeTap},
         }) {
        // Pairs that begin with a string make nlohmann build an object from this list, not an
        // array of arrays.
        auto action = BaseObject::objectWithProperties<QVNotificationAction>(
            json{{"action", c.action}, {"type", c.type}});
        EXPECT_EQ(action->behavior, c.behavior) << c.action;
        EXPECT_EQ(action->actionType, c.actionType) << c.type;
    }
}
