/*
 * Checks how the feed interactor turns card links and real-time notices into calls on its output.
 * The fixture joins the interactor to a recorder, the link service implementation and a fake
 * listener whose deliver() plays the arrival of notices. Link results are read straight after
 * parse(), whereas notices are read only after the main queue has been drained. The remaining
 * tests follow the registrations: link handlers must not pile up, and subscriptions must not keep
 * the interactor or its output alive.
 */
#include "Classes/BusinessLogic/Models/Messenger/QVSubscriber.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerService.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractorOutput.h"
#include "Platform/Foundation/URL.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records the results a test looks at as "result:argument".
class FeedInteractorRecorder final : public QVFeedMainInteractorOutput {
public:
    void didFetchInitialFeedPage(const Blocks&) override { note("initial"); }
    void didFetchNextFeedPage(const Blocks&) override { note("next"); }
    void didFailToFetchInitialFeedBlocksWithError(const QVError&) override {
        note("initialFailed");
    }
    void didFailToFetchNextFeedBlocksWithError(const QVError&) override { note("nextFailed"); }
    void didFetchFeedNotificationsWithPaging(const Notifications&,
                                             const QVFeedNotificationsPaging&) override {
        note("notifications");
    }
    void didFailToFetchFeedNotificationsWithError(const QVError&) override {
        note("notificationsFailed");
    }
    void didValidateYoutubeVideo(const std::shared_ptr<QVFeedObject>&) override { note("video"); }
    void didFailToValidateVideoWithError(const std::shared_ptr<QVFeedObject>&,
                                         const QVError&) override {
        note("noVideo");
    }
    void didReceiveNotifications(const Notifications& notifications) override {
        // Only the number of notices is kept, so a delivery of one notification reads "notices:1".
        note("notices", std::to_string(notifications.size()));
    }
    void didRequestEventWithUniqueID(const std::string& id) override { note("event", id); }
    void didRequestProfileWithUniqueID(const std::string& id) override { note("profile", id); }
    void didRequestFirmWithUniqueID(const std::string& id) override { note("firm", id); }
    void didRequestNewsWithUniqueID(const std::string& id) override { note("news", id); }
    void didRequestSyndicateWithUniqueID(const std::string& id) override { note("syndicate", id); }
    void didRequestJobWithUniqueID(const std::string& id) override { note("job", id); }
    void didRequestSNHWithUniqueID(const std::string& id) override { note("snh", id); }
    void didRequestRankingWithUniqueID(const std::string& id) override { note("ranking", id); }
    void didFetchCachedFeedBlocks(const std::optional<Blocks>&) override { note("cached"); }
    void didChangeBookmark(const std::shared_ptr<QVFeedObject>&) override { note("bookmark"); }
    // The empty overrides from here on leave no entry in results, so an exact comparison of
    // results says nothing about these calls.
    void didAddFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>&) override {}
    void didFailToAddFeedObjectToBookmarksWithError(const std::shared_ptr<QVFeedObject>&,
                                                    const QVError&) override {}
    void didRemoveFeedObjectFromBookmarks(const std::shared_ptr<QVFeedObject>&) override {}
    void didFailToRemoveFeedObjectFromBookmarksWithError(const std::shared_ptr<QVFeedObject>&,
                                                         const QVError&) override {}
    void didFetchShareInfoForObject(const std::shared_ptr<QVShareInfo>&,
                                    const std::shared_ptr<QVFeedObject>&) override {}
    void didDislikeObject(const std::shared_ptr<QVFeedObject>&) override {}
    void didFailToDislikeObjectWithError(const std::shared_ptr<QVFeedObject>&,
                                         const QVError&) override {}

    std::vector<std::string> results;

private:
    void note(const std::string& result, const std::string& argument = "") {
        // Without an argument the colon is dropped: "initial" stands alone, while a news id of
        // "news_7" gives "news:news_7".
        results.push_back(argument.empty() ? result : result + ":" + argument);
    }
};

// The real-time listener as the feed sees it: it hands each delivery to every subscription.
class FeedInteractorListener final : public QVNotificationsListenerService {
public:
    std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler) override {
        // Makes the test fail if the interactor picks this subscription instead of the feed's own
        // one below.
        ADD_FAILURE() << "the feed takes the strip's notices, not the list's";
        return nullptr;
    }
    std::shared_ptr<QVSubscriber>
    subscribeForFeedNotificationsWithHandler(NotificationsHandler handler) override {
        auto subscriber = std::make_shared<QVSubscriber>();
        // The subscriber's handler takes a std::any, and any_cast needs the exact type put in.
        // deliver() passes a vector of shared QVNotification pointers; any other type would throw
        // std::bad_any_cast here.
        subscriber->handler = [handler](const std::any& object) {
            handler(std::any_cast<std::vector<std::shared_ptr<QVNotification>>>(object));
        };
        subscribers_.push_back(subscriber);
        return subscriber;
    }
    void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) override {
        // Compares by pointer and removes every match; a subscriber that is not in the list
        // changes nothing.
        subscribers_.erase(std::remove(subscribers_.begin(), subscribers_.end(), subscriber),
                           subscribers_.end());
    }
    void startListen() override {}
    // Drops only the listener's own references; a subscriber that is also held elsewhere lives on.
    void stopListen() override { subscribers_.clear(); }
    std::vector<std::shared_ptr<QVSubscriber>> subscribers() const override { return subscribers_; }
    void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>> subscribers) override {
        subscribers_ = std::move(subscribers);
    }

    void deliver(const std::vector<std::shared_ptr<QVNotification>>& notifications) {
        // Walks a copy of the list, so a handler may subscribe or unsubscribe during the delivery
        // without invalidating the loop. A subscriber removed midway still gets the current
        // delivery.
        for (const auto& subscriber : std::vector(subscribers_))
            subscriber->handler(notifications);
    }

private:
    std::vector<std::shared_ptr<QVSubscriber>> subscribers_;
};

class FeedMainInteractorTest : public testing::Test {
protected:
    // The members declared below are already built when this body runs, because their default
    // initialisers come first.
    FeedMainInteractorTest() {
        interactor->output = output;
        interactor->linkService = links;
        interactor->notificationsListenerService = listener;
    }

    // The parsed URL is dereferenced unchecked, so the link given by a test must be one that
    // URL::parse accepts.
    void parse(const std::string& link) { interactor->parseURL(*platform::URL::parse(link)); }

    // The tests hold these as shared pointers so that they can reset one and watch through a weak
    // pointer whether anything else keeps it alive.
    std::shared_ptr<FeedInteractorRecorder> output = std::make_shared<FeedInteractorRecorder>();
    std::shared_ptr<QVLinkServiceImplementation> links =
        std::make_shared<QVLinkServiceImplementation>();
    std::shared_ptr<FeedInteractorListener> listener = std::make_shared<FeedInteractorListener>();
    std::shared_ptr<QVFeedMainInteractor> interactor = std::make_shared<QVFeedMainInteractor>();
};

TEST_F(FeedMainInteractorTest, CardLinksOpenTheKindTheirPathNamesOrNothing) {
    // The id begins at the segment with a known prefix, whatever the scheme, host or leading path.
    // A trailing slash and the query are left out, so "/x/job_3?ref=mail" gives "job_3". Segments
    // after the match stay part of the id, as in "event_1/news_2". An empty result marks a link
    // that must cause no call.
    const struct {
        const char* link;
        const char* result;
    } cases[] = {
        {"https://members.example/app/event_12", "event:event_12"},
        {"https://members.example/app/news_7/", "news:news_7"},
        {"https://other.example/x/job_3?ref=mail", "job:job_3"},
        {"quovana://open/prof_44", "profile:prof_44"},
        {"https://members.example/rankings/catalogue_9", "ranking:catalogue_9"},
        {"https://members.example/firm_2", "firm:firm_2"},
        {"https://members.example/syndicate_5", "syndicate:syndicate_5"},
        {"https://members.example/announcement_8", "snh:announcement_8"},
        {"https://members.example/a/event_1/news_2", "event:event_1/news_2"},
        {"https://members.example/chat_6", ""},
        {"https://members.example/unknown_1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // One recorder serves all the cases, so the entries of the previous link have to go first.
        output->results.clear();
        parse(c.link);
        // An empty expected string becomes an empty list, not a list holding one empty string.
        EXPECT_EQ(output->results,
                  *c.result ? std::vector<std::string>{c.result} : std::vector<std::string>{});
    }
}

// The nine patterns go on the feed's link service once, however many links are parsed, and come
// back after being taken off.
TEST_F(FeedMainInteractorTest, LinkPatternsAreRegisteredOnce) {
    // The same link twice must give two results but still nine handlers; registering on each parse
    // would leave eighteen.
    parse("https://members.example/news_1");
    parse("https://members.example/news_1");
    EXPECT_EQ(output->results, (std::vector<std::string>{"news:news_1", "news:news_1"}));
    EXPECT_EQ(links->handlers().size(), 9u);

    // After this the service holds no handlers, so the next parse can only succeed by registering
    // them again. A flag that merely remembered the first registration would make the firm link
    // fail.
    interactor->unregisterLinkHandlers();
    EXPECT_TRUE(links->handlers().empty());
    parse("https://members.example/firm_1");
    EXPECT_EQ(output->results.back(), "firm:firm_1");
    EXPECT_EQ(links->handlers().size(), 9u);
}

// Each call to listen adds a subscription of its own, and notificationsSubscriber() gives the
// latest. Stopping has to end both; ending just the latest would leave one in the listener.
TEST_F(FeedMainInteractorTest, EverySubscriptionEndsWithTheModule) {
    interactor->listenForFeedNotifications();
    interactor->listenForFeedNotifications();
    EXPECT_EQ(listener->subscribers().size(), 2u);
    EXPECT_EQ(interactor->notificationsSubscriber(), listener->subscribers().back());

    listener->deliver({std::make_shared<QVNotification>()});
    // Runs the work waiting on the main queue before results are compared. The single delivery
    // then appears twice, once for each subscription.
    presentationtest::drainMainQueue();
    EXPECT_EQ(output->results, (std::vector<std::string>{"notices:1", "notices:1"}));

    interactor->stopListeningForFeedNotifications();
    EXPECT_TRUE(listener->subscribers().empty());
    EXPECT_EQ(interactor->notificationsSubscriber(), nullptr);
}

// The interactor holds its output weakly and its subscription goes with it: a notice that arrives
// once the screen or the interactor is gone reaches nobody.
TEST_F(FeedMainInteractorTest, ANoticeForAClosedFeedFindsNobody) {
    interactor->listenForFeedNotifications();
    // Taken before the reset, since only a weak pointer can show whether the recorder was really
    // destroyed.
    std::weak_ptr<FeedInteractorRecorder> formerOutput = output;
    output.reset();
    EXPECT_TRUE(formerOutput.expired()) << "the interactor keeps its output alive";
    // The interactor is still alive here but has no output left, so handling this notice must cope
    // with an expired one.
    listener->deliver({std::make_shared<QVNotification>()});
    presentationtest::drainMainQueue();

    // A live output is attached before the interactor goes. Without it, the empty results at the
    // end would prove nothing, as no recorder would be there to receive a stray notice.
    auto next = std::make_shared<FeedInteractorRecorder>();
    interactor->output = next;
    std::weak_ptr<QVFeedMainInteractor> formerInteractor = interactor;
    interactor.reset();
    // Fails if a subscription's handler holds the interactor strongly, because the listener
    // belongs to the fixture and is still there.
    EXPECT_TRUE(formerInteractor.expired());
    listener->deliver({std::make_shared<QVNotification>()});
    presentationtest::drainMainQueue();
    EXPECT_TRUE(next->results.empty());
}

} // namespace
