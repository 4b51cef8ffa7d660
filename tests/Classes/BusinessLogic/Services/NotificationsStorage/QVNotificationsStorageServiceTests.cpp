/*
 * Drives the notifications storage through its whole life: paging from the server, viewing,
 * deleting, real-time arrivals, the cache and the end of its subscription. Two doubles take the
 * place of its collaborators, one keeping the unread count as a plain number and the other calling
 * handlers on a second thread. The fixture connects both to the storage before a test body runs. A
 * test then scripts the server's answers, starts an operation, runs the main loop until the
 * completion arrives, and compares the storage's lists, the last request and the count. The first
 * page has to load before anything that pages on, since it sets the cursor that later pages,
 * deletions and arrivals shift.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Messenger/QVNotificationsListenerSubscriber.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerService.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageServiceImplementation.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

namespace qvtest {
namespace {

using Notifications = QVNotificationsStorageService::Notifications;
using NotificationsDelivery = Delivery<std::optional<Notifications>>;

constexpr const char* kNotificationsPath = "/api/v1/notifications/";

// The unread count as the counter keeps it: changes in order, never below 0.
class NotificationsStorageCounter final : public QVNotificationsCounterService {
public:
    // Replaces the count outright; the two methods below move it from where it stands.
    void updateCountOfUnreadNotifications(int64_t value) override { count = value; }
    void increaseCountOfUnreadNotificationsBy(int64_t value) override { count += value; }
    void decreaseCountOfUnreadNotificationsBy(int64_t value) override {
        // With a count of 1, a decrease by 3 gives max(0, -2), which is 0. The template argument
        // is spelled out because the literal 0 is an int and std::max needs both arguments of one
        // type.
        count = std::max<int64_t>(0, count - value);
    }
    // Message counts, setup, refresh and reset have no part in these tests, so they leave count
    // alone.
    int64_t unreadMessagesCount() const override { return 0; }
    void updateCountOfUnreadMessages(int64_t) override {}
    void increaseCountOfUnreadMessagesBy(int64_t) override {}
    void decreaseCountOfUnreadMessagesBy(int64_t) override {}
    void setup() override {}
    void refreshNotificationsCountFromServer() override {}
    void reset() override {}

    // Tests set a starting value here and read it back directly. There is no lock, so changes have
    // to come on the thread that reads it.
    int64_t count = 0;
};

// Delivers real-time notifications on a thread of its own, as the publish/subscribe client does.
class NotificationsStorageListener final : public QVNotificationsListenerService {
public:
    std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler handler) override {
        // A fresh subscriber for each call is the map key, so the same handler can be registered
        // twice and each registration removed by itself.
        auto subscriber = std::make_shared<QVNotificationsListenerSubscriber>();
        std::lock_guard lock(mutex_);
        handlers_[subscriber] = std::move(handler);
        return subscriber;
    }
    std::shared_ptr<QVSubscriber>
    subscribeForFeedNotificationsWithHandler(NotificationsHandler) override {
        // The handler is dropped and the caller gets null, so subscriptions() doesn't count feed
        // subscriptions.
        return nullptr;
    }
    void startListen() override {}
    void stopListen() override {}
    void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) override {
        std::lock_guard lock(mutex_);
        // Erasing a key that isn't in the map does nothing, so ending a subscription twice has no
        // further effect.
        handlers_.erase(subscriber);
    }
    // Empty whatever is registered; tests ask subscriptions() for the number of live handlers.
    std::vector<std::shared_ptr<QVSubscriber>> subscribers() const override { return {}; }
    void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>>) override {}

    // Returns once every handler ran on the delivering thread.
    void deliverFromAnotherThread(const Notifications& notifications) {
        // Capturing by reference is sound because join() holds this call until the thread has
        // finished with notifications.
        std::thread([&] {
            std::map<std::shared_ptr<QVSubscriber>, NotificationsHandler> handlers;
            {
                std::lock_guard lock(mutex_);
                // The handlers are copied under the lock and called after it is released. A
                // handler that subscribes or unsubscribes takes the same non-recursive mutex and
                // would deadlock if it were still held. One removed after the copy still runs for
                // this delivery.
                handlers = handlers_;
            }
            for (auto& [subscriber, handler] : handlers)
                handler(notifications);
        }).join();
    }
    size_t subscriptions() {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

private:
    // Guards handlers_, which both the test's thread and the delivering thread reach.
    std::mutex mutex_;
    std::map<std::shared_ptr<QVSubscriber>, NotificationsHandler> handlers_;
};

nlohmann::json notificationRecord(const std::string& id, bool isRead = false,
                                  std::optional<std::string> relatedID = std::nullopt) {
    // Each inner pair starts with a string, so nlohmann::json builds an object from this list
    // rather than an array.
    nlohmann::json entry = {{"id", id}, {"is_read", isRead}, {"type", "NMSG_PROFILE_VIEW"}};
    // Without a related ID the key is left out altogether, not sent as null.
    if (relatedID) entry["related_to"] = {{"unique_id", *relatedID}, {"type", "EVENT"}};
    return entry;
}

// Builds the model directly, without a server answer, for tests that need a notification the
// storage has not listed.
std::shared_ptr<QVNotification> notificationNamed(const std::string& id, bool isRead) {
    auto made = std::make_shared<QVNotification>();
    made->uniqueID = id;
    made->isRead = isRead;
    return made;
}

// A null list and an empty one both give no IDs, so callers that care about the difference check
// the optional themselves. An entry without an ID shows as "?" and makes the comparison fail
// readably.
std::vector<std::string> notificationIDs(const std::optional<Notifications>& notifications) {
    std::vector<std::string> ids;
    for (const auto& entry : notifications.value_or(Notifications()))
        ids.push_back(entry->uniqueID.value_or("?"));
    return ids;
}

class QVNotificationsStorageServiceTest : public ContentServicesTest {
protected:
    // Member initializers have run by now, so the storage, counter and listener exist. Setting the
    // listener service is also what makes the storage subscribe to it.
    QVNotificationsStorageServiceTest() {
        storage->notificationsCounter = counter;
        storage->setNotificationsListenerService(listener);
    }

    // A page of `count` notifications named prefix0, prefix1…, each about an event of the same
    // name.
    static std::string notificationsPage(const std::string& prefix, int count,
                                         std::optional<int64_t> nextFrom) {
        // Made an array explicitly because a default json is null, and a page of 0 records would
        // then send null instead of an empty list.
        nlohmann::json records = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            records.push_back(
                notificationRecord(prefix + std::to_string(i), false, prefix + std::to_string(i)));
        // A page without a following cursor carries "from" as null. The explicit json in one
        // branch gives the conditional a common type with nullptr.
        return envelope(
            true, {{"records", records}, {"from", nextFrom ? nlohmann::json(*nextFrom) : nullptr}});
    }

    // Pages by the "from" asked: the first page without one; anything else fails.
    void servePages(std::map<std::string, std::string> pages) {
        // The keys are cursors as text: {"50", page} answers the request that asks for from=50.
        servePagesAt(kNotificationsPath, "from", std::move(pages));
    }

    // Only starts the fetch; the caller waits on the returned delivery before reading its error or
    // result.
    std::shared_ptr<NotificationsDelivery> initial() {
        auto delivered = delivery<std::optional<Notifications>>();
        storage->fetchInitialNotificationsWithCompletion(record(delivered));
        return delivered;
    }
    // The result holds the newly fetched page alone, while the storage's own list grows by it.
    std::shared_ptr<NotificationsDelivery> next() {
        auto delivered = delivery<std::optional<Notifications>>();
        storage->fetchNextNotificationsWithCompletion(record(delivered));
        return delivered;
    }
    // Waits by itself, unlike the two above. It uses EXPECT_TRUE because the ASSERT macros return
    // without a value and can't stand in a function that returns one.
    std::optional<Notifications> current() {
        auto delivered = delivery<std::optional<Notifications>>();
        storage->fetchCurrentNotificationsWithCompletion(record(delivered));
        EXPECT_TRUE(waitFor(delivered));
        return delivered->result();
    }

    // Members are destroyed in reverse order, so the storage lets go before the listener and
    // counter it was given.
    std::shared_ptr<NotificationsStorageCounter> counter =
        std::make_shared<NotificationsStorageCounter>();
    std::shared_ptr<NotificationsStorageListener> listener =
        std::make_shared<NotificationsStorageListener>();
    // The concrete class is needed to set the counter and the listener service.
    std::shared_ptr<QVNotificationsStorageServiceImplementation> storage =
        std::dynamic_pointer_cast<QVNotificationsStorageServiceImplementation>(
            services->notificationsStorageService());
};

TEST_F(QVNotificationsStorageServiceTest, APageShorterThanTheLimitIsTheLast) {
    for (int size : {50, 49}) {
        SCOPED_TRACE(size);
        // Both sizes send the same cursor, 50, so only the number of records can decide: 50 fills
        // the limit and leaves more to ask for, 49 ends the list.
        servePages({{"", notificationsPage("a", size, 50)}});
        auto first = initial();
        ASSERT_TRUE(waitFor(first));
        EXPECT_FALSE(first->error);
        EXPECT_EQ(first->result()->size(), static_cast<size_t>(size));
        EXPECT_EQ(storage->canFetchNextContentChunk(), size == 50);
        EXPECT_EQ(server.lastRequest()->param("limit"), "50");
        EXPECT_EQ(server.lastRequest()->param("from"), "");
    }
}

TEST_F(QVNotificationsStorageServiceTest, PagesOnFromTheAnswersCursorAndMapsTheRelatedObjects) {
    servePages({{"", notificationsPage("a", 50, 50)}, {"50", notificationsPage("b", 2, 52)}});
    ASSERT_TRUE(waitFor(initial()));
    auto more = next();
    ASSERT_TRUE(waitFor(more));
    EXPECT_FALSE(more->error);
    EXPECT_EQ(notificationIDs(more->result()), (std::vector<std::string>{"b0", "b1"}));
    EXPECT_FALSE(storage->canFetchNextContentChunk());
    // The content list holds the related events, not the notifications; notificationsPage gives
    // both the same names, so the IDs match here.
    auto content = storage->currentContentChunk();
    ASSERT_TRUE(content);
    ASSERT_EQ(content->size(), 52u);
    EXPECT_EQ(content->back()->uniqueID, "b1");
    // a0 to a49 take the indexes 0 to 49, so the first entry of the second page, b0, sits at 50.
    EXPECT_EQ(storage->indexOfContentObject(content->at(50)), 50u);
}

// Without a cursor a "next" page would be the first one again, shown twice.
TEST_F(QVNotificationsStorageServiceTest, AnAnswerWithoutCursorEndsPagingWithoutARequest) {
    // The page is full, so its size alone would promise another one; only the missing cursor ends
    // the paging.
    servePages({{"", notificationsPage("a", 50, std::nullopt)}});
    ASSERT_TRUE(waitFor(initial()));
    auto more = next();
    ASSERT_TRUE(waitFor(more));
    EXPECT_FALSE(more->error);
    // The end of the list is a success with an empty result. A null result is kept for failures,
    // as the next test shows.
    EXPECT_TRUE(more->result() && more->result()->empty());
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(storage->currentContentChunk()->size(), 50u);
}

TEST_F(QVNotificationsStorageServiceTest, FailedPagesAreReportedAsFailuresAndPagingGoesOn) {
    // No page is served at all, so even the first request fails.
    servePages({});
    auto first = initial();
    ASSERT_TRUE(waitFor(first));
    EXPECT_TRUE(first->error);
    EXPECT_FALSE(first->result());

    // Only the first page is served, so the request for from=50 fails.
    servePages({{"", notificationsPage("a", 50, 50)}});
    ASSERT_TRUE(waitFor(initial()));
    auto failed = next();
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->error);
    EXPECT_FALSE(failed->result());
    // The failure leaves the cursor where it was, so the retry below asks for from=50 again and no
    // entry is skipped.
    EXPECT_TRUE(storage->canFetchNextContentChunk());

    servePages({{"50", notificationsPage("b", 1, 51)}});
    auto again = next();
    ASSERT_TRUE(waitFor(again));
    EXPECT_FALSE(again->error);
    EXPECT_EQ(notificationIDs(again->result()), std::vector<std::string>{"b0"});
    EXPECT_EQ(server.lastRequest()->param("from"), "50");
}

// Only a notification that was unread lowers the count, whatever the server answers.
TEST_F(QVNotificationsStorageServiceTest, ReadingOrDeletingLowersTheUnreadCountOfUnreadOnly) {
    // remove chooses deletion over viewing, and countAfter is the unread count expected from a
    // start at 3.
    struct Case {
        const char* name;
        bool remove;
        bool wasRead;
        int status;
        int64_t countAfter;
    };
    // An unread target takes the count from 3 to 2 even when the server answers 500, so a refusal
    // doesn't restore it. A target already read leaves it at 3.
    const Case cases[] = {
        {"view unread", false, false, 200, 2},
        {"view read", false, true, 200, 3},
        {"view unread, refused", false, false, 500, 2},
        {"delete unread", true, false, 200, 2},
        {"delete read", true, true, 200, 3},
        {"delete unread, refused", true, false, 500, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        server.route("PUT", "/api/v1/notifications/*", test.status, envelope(test.status == 200));
        server.route("DELETE", "/api/v1/notifications/*", test.status,
                     envelope(test.status == 200));
        counter->count = 3;
        // Made anew for each case, because viewing sets isRead on the object and would turn the
        // next unread case into a read one.
        auto target = notificationNamed("n1", test.wasRead);
        bool failed = false;
        int calls = 0;
        if (test.remove) {
            storage->deleteContentWithCompletion(target, [&](auto, auto error) {
                failed = error.has_value();
                ++calls;
            });
        } else {
            storage->markContentAsViewedWithCompletion(target, [&](auto, auto error) {
                failed = error.has_value();
                ++calls;
            });
        }
        // The completions write to locals by reference, so the loop waits for the call before
        // these go out of scope.
        ASSERT_TRUE(runMainLoopUntil([&] { return calls == 1; }));
        EXPECT_EQ(failed, test.status != 200);
        EXPECT_EQ(counter->count, test.countAfter);
        // The read mark stays after a refusal too, in step with the lowered count.
        if (!test.remove) {
            EXPECT_TRUE(target->isRead);
        }
    }
}

TEST_F(QVNotificationsStorageServiceTest, DeletingRemovesEveryEqualEntryAndMovesTheCursorBack) {
    servePages({{"", notificationsPage("a", 50, 50)}});
    ASSERT_TRUE(waitFor(initial()));
    server.route("DELETE", "/api/v1/notifications/a3/", 200, envelope(true));
    // A separate object with the same values: the storage has to find its entry by equality, as a
    // comparison of pointers would remove nothing.
    auto copy = std::make_shared<QVNotification>(*current()->at(3));
    bool deleted = false;
    storage->deleteContentWithCompletion(copy, [&](auto, auto) { deleted = true; });
    ASSERT_TRUE(runMainLoopUntil([&] { return deleted; }));
    // The notifications and the related events are separate views, and both must lose the entry.
    EXPECT_EQ(current()->size(), 49u);
    EXPECT_EQ(storage->currentContentChunk()->size(), 49u);

    // One deletion moves the cursor from 50 to 49. The server's later records have moved up by
    // one, so asking from 50 would skip one of them.
    servePages({{"49", notificationsPage("b", 1, 50)}});
    ASSERT_TRUE(waitFor(next()));
    EXPECT_EQ(server.lastRequest()->param("from"), "49");
}

TEST_F(QVNotificationsStorageServiceTest, RealTimeNotificationsJoinTheTopOnTheMainQueue) {
    servePages({{"", notificationsPage("a", 50, 50)}});
    ASSERT_TRUE(waitFor(initial()));
    counter->count = 1;
    std::vector<size_t> received;
    std::vector<bool> receivedOnMain;
    // Declared before the call that fills it because the handler captures it by reference and
    // reads it only when a batch arrives.
    std::shared_ptr<QVSubscriber> ownSubscription;
    ownSubscription = storage->subscribeForNotificationsWithHandler([&](const auto& batch) {
        received.push_back(batch.size());
        receivedOnMain.push_back(platform::RunLoop::isMainThread());
        // A handler may end its own subscription.
        storage->unsubscribe(ownSubscription);
    });
    // A second subscriber shows that the batch still reaches the others when one handler ends its
    // subscription during delivery.
    std::vector<size_t> other;
    // The returned subscriber is not kept, and the subscription stays alive without it.
    storage->subscribeForNotificationsWithHandler(
        [&](const auto& batch) { other.push_back(batch.size()); });

    // The event gets another ID than its notification, so the checks below can tell the two lists
    // apart.
    auto arrived = notificationNamed("live", false);
    arrived->relatedFeedObject = std::make_shared<QVFeedObject>();
    arrived->relatedFeedObject->uniqueID = "event-live";
    listener->deliverFromAnotherThread({arrived});
    // deliverFromAnotherThread has returned by now, but subscribers are told on the main thread,
    // so the main loop has to run first.
    ASSERT_TRUE(runMainLoopUntil([&] { return other.size() == 1; }));
    EXPECT_EQ(received, std::vector<size_t>{1});
    EXPECT_EQ(receivedOnMain, std::vector<bool>{true});
    EXPECT_EQ(storage->currentContentChunk()->front()->uniqueID, "event-live");
    EXPECT_EQ(current()->front()->uniqueID, "live");
    // The count started at 1, and one unread arrival makes it 2.
    EXPECT_EQ(counter->count, 2);

    // A message that holds no list notification changes nothing but still reaches subscribers.
    listener->deliverFromAnotherThread({});
    ASSERT_TRUE(runMainLoopUntil([&] { return other.size() == 2; }));
    // The first handler unsubscribed during the first batch, so it stays at one call.
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(other.back(), 0u);
    EXPECT_EQ(current()->size(), 51u);
    EXPECT_EQ(counter->count, 2);

    // The cursor moved past the one that arrived.
    servePages({{"51", notificationsPage("b", 1, 52)}});
    // The arrival pushed a49 from index 49 to 50, so asking from 50 would fetch it twice; the
    // cursor goes to 51.
    ASSERT_TRUE(waitFor(next()));
    EXPECT_EQ(server.lastRequest()->param("from"), "51");
}

TEST_F(QVNotificationsStorageServiceTest, TheListIsCachedAndReadBackAfterARestart) {
    servePages({{"", notificationsPage("a", 3, 3)}});
    ASSERT_TRUE(waitFor(initial()));
    // Gives the write to the cache time to finish before another storage reads it.
    settle();

    // A second storage that shares the services but no memory with the first plays the part of a
    // restarted app.
    auto restarted = std::make_shared<QVNotificationsStorageServiceImplementation>();
    restarted->cacheService = services->cacheService();
    restarted->notificationsService = services->notificationsService();
    // Null until the first fetch: creating the storage doesn't load the cached list.
    EXPECT_FALSE(restarted->currentContentChunk());
    auto delivered = delivery<std::optional<QVContentStorage::ContentObjects>>();
    restarted->fetchCurrentContentChunkWithCompletion(record(delivered));
    ASSERT_TRUE(waitFor(delivered));
    ASSERT_TRUE(delivered->result());
    ASSERT_EQ(delivered->result()->size(), 3u);
    EXPECT_EQ(delivered->result()->at(1)->uniqueID, "a1");
    // Reading the cache also fills the list in memory, in the old order, so index lookups work
    // again.
    EXPECT_EQ(restarted->indexOfContentObject(delivered->result()->at(2)), 2u);
}

TEST_F(QVNotificationsStorageServiceTest, TheStorageEndsItsSubscriptionWhenItEnds) {
    // This one subscription was made in the fixture's constructor.
    EXPECT_EQ(listener->subscriptions(), 1u);
    auto other = std::make_shared<NotificationsStorageListener>();
    // Changing the service moves the subscription: the old listener must be left, or arrivals
    // would be handled twice.
    storage->setNotificationsListenerService(other);
    EXPECT_EQ(listener->subscriptions(), 0u);
    EXPECT_EQ(other->subscriptions(), 1u);
    // Drops the fixture's reference, which has to be the last one for the storage to end here and
    // unsubscribe.
    storage.reset();
    EXPECT_EQ(other->subscriptions(), 0u);
}

} // namespace
} // namespace qvtest
