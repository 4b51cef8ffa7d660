/*
 * Checks the bookmarks storage service against a loopback server: paging through the list, adding
 * and removing with the change shown at once and undone on refusal, and several changes running
 * together. Within a test the service, its cached lists and its observers are shared, so what one
 * step leaves is where the next one starts. The fixture's helpers turn calls with completions into
 * plain return values by running the main loop until the completion has fired. Gates hold back the
 * server's answers where the state before an answer has to be told from the state after it.
 */
#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageService.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceObserver.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qvtest {
namespace {

using Bookmarks = QVBookmarksStorageService::Bookmarks;

// Both the pages and the additions go to this path; a removal appends the bookmark's id to it.
constexpr const char* kBookmarksPath = "/api/v1/bookmarks/";

// Writes down the unique id and bookmark state of every change it hears of.
class BookmarksStorageObserver final : public QVBookmarksStorageServiceObserver {
public:
    void bookmarkDidChangeContentObject(const std::shared_ptr<QVFeedObject>& feedObject,
                                        const std::shared_ptr<QVBaseObject>&) override {
        // Read at the moment of the call, because the same object may change again later. An
        // object without bookmark info counts as not bookmarked.
        const bool bookmarked = feedObject->bookmarkInfo && feedObject->bookmarkInfo->isBookmarked;
        changes.push_back(feedObject->uniqueID.value_or("?") + (bookmarked ? "+" : "-"));
    }

    std::vector<std::string> changes;
};

// Keeps the order of the list. A missing list gives the same result as an empty one, so comparing
// with an empty vector does not tell the two apart.
std::vector<std::string> bookmarkIDs(const std::optional<Bookmarks>& bookmarks) {
    std::vector<std::string> ids;
    for (const auto& entry : bookmarks.value_or(Bookmarks()))
        ids.push_back(entry->uniqueID.value_or("?"));
    return ids;
}

class QVBookmarksStorageServiceTest : public ContentServicesTest {
protected:
    // A page of bookmarked items with the answer's "from" and "count".
    static std::string bookmarksPage(const std::vector<std::string>& ids, int64_t from,
                                     int64_t count, const std::string& type = "NEWS") {
        // Made an array explicitly, so that no ids give an empty list and not a JSON null.
        nlohmann::json items = nlohmann::json::array();
        for (const auto& id : ids) {
            auto entry = item(id, type);
            // The bookmark's id is derived from the item's: "a" gets "bm-a". The removal test
            // builds its DELETE route on this rule.
            entry["bookmarkInfo"] = {{"bookmark_id", "bm-" + id}, {"is_bookmarked", true}};
            items.push_back(entry);
        }
        // "from" is the cursor for the next page, with 0 meaning there is none. "count" is set
        // apart from the number of items, so a page of two items can still pass for a full one.
        return ok({{"items", items},
                   {"from", from},
                   {"count", count},
                   {"filters", {{{"displayName", "News"}, {"value", "NEWS"}}}}});
    }

    // Pages by the "from" asked; anything else fails.
    void servePages(std::map<std::string, std::string> pages) {
        servePagesAt(kBookmarksPath, "from", std::move(pages));
    }

    // Fetches the first page and returns its bookmarks; no type asks for all of them. The lambda
    // writes to locals by reference, which works because the main loop runs until it has been
    // called.
    std::optional<Bookmarks> first(const std::optional<std::string>& type) {
        std::optional<Bookmarks> list;
        bool done = false;
        storage->fetchInitialContentChunkWithTypeCompletion(type,
                                                            [&](bool, auto, auto bookmarks, auto) {
                                                                list = std::move(bookmarks);
                                                                done = true;
                                                            });
        EXPECT_TRUE(runMainLoopUntil([&] { return done; }));
        return list;
    }
    // Reads the stored list by its cache identifier and not through the storage service, to show
    // what was really written. The result stays empty when nothing is cached under that name.
    std::optional<Bookmarks> cachedList(const std::string& identifier) {
        settle();
        std::optional<Bookmarks> list;
        bool done = false;
        QVObjectsListCache::cachedObjectsForObjectsListWithIdentifierCompletionBlock(
            identifier, [&](auto cached) {
                if (cached) list = QVContentObjects::objectsOfClass<QVFeedObject>(*cached);
                done = true;
            });
        EXPECT_TRUE(runMainLoopUntil([&] { return done; }));
        return list;
    }
    // Asks for the service's current list, where first() above asks for the first page anew.
    std::vector<std::string> listOf(const std::optional<std::string>& type) {
        std::optional<Bookmarks> list;
        bool done = false;
        storage->fetchCurrentContentChunkWithTypeCompletion(type, [&](auto bookmarks, auto) {
            list = std::move(bookmarks);
            done = true;
        });
        EXPECT_TRUE(runMainLoopUntil([&] { return done; }));
        return bookmarkIDs(list);
    }

    static std::shared_ptr<QVFeedObject> feedObject(const std::string& id,
                                                    std::optional<std::string> bookmarkID) {
        auto object = std::make_shared<QVFeedObject>();
        object->uniqueID = id;
        object->type = "NEWS";
        if (!bookmarkID) {
            // One instance shared by all objects without a bookmark. The tests compare against it
            // by pointer, and the service must replace it in an object, never alter it, or every
            // other holder would turn bookmarked too.
            object->bookmarkInfo = QVBookmarkInfo::notBookmarked();
            return object;
        }
        auto bookmark = std::make_shared<QVBookmarkInfo>();
        bookmark->isBookmarked = true;
        bookmark->bookmarkID = std::move(bookmarkID);
        object->bookmarkInfo = bookmark;
        return object;
    }

    // Taken from the base fixture's services, which are constructed before the members of this
    // class.
    std::shared_ptr<QVBookmarksStorageService> storage = services->bookmarksStorageService();
    std::shared_ptr<BookmarksStorageObserver> observer =
        std::make_shared<BookmarksStorageObserver>();
};

TEST_F(QVBookmarksStorageServiceTest, PagesSendTheLimitAndEndOnAShortPageOrWithoutCursor) {
    // The keys are the cursors asked for: "0" answers 50, the next request therefore asks for "50"
    // and gets 100, and the page at "100" answers 0, which ends the list.
    servePages({{"0", bookmarksPage({"a", "b"}, 50, 50)},
                {"50", bookmarksPage({"b", "c"}, 100, 50)},
                {"100", bookmarksPage({"d"}, 0, 50)}});
    EXPECT_EQ(bookmarkIDs(first("NEWS")), (std::vector<std::string>{"a", "b"}));
    // Only two items arrived, but the answer's count of 50 equals the limit, so a further page is
    // expected.
    EXPECT_TRUE(storage->canFetchNextContentChunk());

    // Returns the ids the page added, together with the service's word on whether it was the last.
    auto nextPage = [&] {
        std::optional<Bookmarks> page;
        bool last = false;
        bool done = false;
        storage->fetchNextContentChunkWithTypeCompletion("NEWS",
                                                         [&](bool isLast, auto bookmarks, auto) {
                                                             page = std::move(bookmarks);
                                                             last = isLast;
                                                             done = true;
                                                         });
        EXPECT_TRUE(runMainLoopUntil([&] { return done; }));
        return std::make_pair(bookmarkIDs(page), last);
    };
    // Only what the list did not hold yet.
    EXPECT_EQ(nextPage(), std::make_pair(std::vector<std::string>{"c"}, false));
    // An answer without a cursor to go on from ends paging.
    EXPECT_EQ(nextPage(), std::make_pair(std::vector<std::string>{"d"}, true));
    // Asking again after the end gives nothing new and still says last.
    EXPECT_EQ(nextPage(), std::make_pair(std::vector<std::string>{}, true));
    EXPECT_FALSE(storage->canFetchNextContentChunk());

    auto requests = server.requests();
    // Four fetches made three requests: the one after the end was answered without the server.
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.param("limit"), "50");
        EXPECT_EQ(request.param("filter"), "NEWS");
    }
    // The cache holds the three pages joined, with "b" once although two pages carried it.
    EXPECT_EQ(bookmarkIDs(cachedList("bookmarks_news")),
              (std::vector<std::string>{"a", "b", "c", "d"}));

    // The other way to end: the cursor of 50 would allow going on, but a count of 1 is below the
    // limit of 50. With no type asked, the list is cached as "bookmarks_all".
    servePages({{"0", bookmarksPage({"x"}, 50, 1)}});
    EXPECT_EQ(bookmarkIDs(first(std::nullopt)), std::vector<std::string>{"x"});
    EXPECT_FALSE(storage->canFetchNextContentChunk());
    EXPECT_EQ(bookmarkIDs(cachedList("bookmarks_all")), std::vector<std::string>{"x"});
}

TEST_F(QVBookmarksStorageServiceTest, AnAddChangesEverythingAtOnceAndIsUndoneOnRefusal) {
    struct Case {
        const char* name;
        int status;
        bool kept;
    };
    for (const auto& test : {Case{"confirmed", 200, true}, Case{"refused", 500, false}}) {
        SCOPED_TRACE(test.name);
        // Keeps the server from answering until the early state has been checked. The cache reads
        // below run the main loop, which would otherwise let the answer in.
        auto gate = std::make_shared<LoopbackServer::Gate>();
        server.route("POST", kBookmarksPath, [&](const LoopbackServer::Request&) {
            LoopbackServer::Answer answer;
            answer.gate = gate;
            answer.status = test.status;
            answer.body =
                test.status == 200
                    ? ok({{"obj",
                           {{"bookmarkInfo", {{"bookmark_id", "bm-n"}, {"is_bookmarked", true}}}}}})
                    : envelope(false);
            return answer;
        });
        // A second observer, passed as the sender of the change. It is registered like the first,
        // so its silence below shows that the sender is left out.
        auto other = std::make_shared<BookmarksStorageObserver>();
        storage->addBookmarksObserver(observer);
        storage->addBookmarksObserver(other);
        auto object = feedObject(std::string("n-") + test.name, std::nullopt);
        const std::string id = *object->uniqueID;
        std::optional<QVError> error;
        bool done = false;
        storage->addFeedObjectToBookmarksWithContentObjectSenderCompletion(
            object, nullptr, other, [&](auto answer) {
                error = std::move(answer);
                done = true;
            });
        // The gate is still closed, so this state comes from the service alone. The object has to
        // have received a new bookmark info, with the shared one left as it was.
        EXPECT_TRUE(object->bookmarkInfo->isBookmarked);
        EXPECT_FALSE(QVBookmarkInfo::notBookmarked()->isBookmarked);
        EXPECT_EQ(observer->changes, std::vector<std::string>{id + "+"});
        EXPECT_TRUE(other->changes.empty());
        // The item goes into the list of its type and into the list of all, both before the server
        // has agreed.
        EXPECT_EQ(bookmarkIDs(cachedList("bookmarks_news")), std::vector<std::string>{id});
        EXPECT_EQ(bookmarkIDs(cachedList("bookmarks_all")), std::vector<std::string>{id});

        gate->open();
        ASSERT_TRUE(runMainLoopUntil([&] { return done; }));
        EXPECT_EQ(error.has_value(), !test.kept);
        EXPECT_EQ(object->bookmarkInfo->isBookmarked, test.kept);
        // The id comes from the server's answer, "bm-n". After a refusal there is none, and the
        // object is back on the shared instance.
        EXPECT_EQ(object->bookmarkInfo->bookmarkID,
                  test.kept ? std::optional<std::string>("bm-n") : std::nullopt);
        EXPECT_EQ(object->bookmarkInfo == QVBookmarkInfo::notBookmarked(), !test.kept);
        // Observers hear twice either way: "+" and "+" when confirmed, as the server's bookmark
        // info arrives, or "+" and "-" when refused.
        EXPECT_EQ(observer->changes,
                  (std::vector<std::string>{id + "+", id + (test.kept ? "+" : "-")}));
        const auto expected = test.kept ? std::vector<std::string>{id} : std::vector<std::string>{};
        EXPECT_EQ(bookmarkIDs(cachedList("bookmarks_news")), expected);
        EXPECT_EQ(bookmarkIDs(cachedList("bookmarks_all")), expected);
        EXPECT_EQ(listOf("NEWS"), expected);

        // Both are taken off before the clean-up removal below, so that its change is not written
        // down for the next round.
        storage->removeBookmarksObserver(observer);
        storage->removeBookmarksObserver(other);
        observer->changes.clear();
        // Only the confirmed round leaves a bookmark behind. It has to go, because the refused
        // round expects its own id alone in both lists.
        if (test.kept) {
            server.route("DELETE", "/api/v1/bookmarks/*", 200, envelope(true));
            bool removed = false;
            storage->removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
                object, nullptr, nullptr, [&](auto) { removed = true; });
            ASSERT_TRUE(runMainLoopUntil([&] { return removed; }));
        }
    }
}

TEST_F(QVBookmarksStorageServiceTest, ARemovalIsUndoneOnRefusalButNotWhenTheServerHasNone) {
    struct Case {
        const char* name;
        int status;
        bool restored;
    };
    // A 404 means the server has no such bookmark, so the removal stands; a 500 puts the bookmark
    // back.
    const Case cases[] = {
        {"confirmed", 200, false}, {"refused", 500, true}, {"unknown", 404, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string id = std::string("r-") + test.name;
        // The object is taken from a served page, so it sits in the current list and carries a
        // bookmark id, for example "bm-r-refused".
        servePages({{"0", bookmarksPage({id}, 0, 1)}});
        auto list = first("NEWS");
        // Stops here if the page did not arrive, since front() on an empty list would be
        // undefined.
        ASSERT_TRUE(list && list->size() == 1);
        auto object = list->front();
        server.route("DELETE", "/api/v1/bookmarks/bm-" + id + "/", test.status,
                     envelope(test.status == 200));
        storage->addBookmarksObserver(observer);
        observer->changes.clear();
        std::optional<QVError> error;
        bool done = false;
        storage->removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
            object, nullptr, nullptr, [&](auto answer) {
                error = std::move(answer);
                done = true;
            });
        // Read straight after the call, before the main loop runs: the object and the current list
        // have changed without waiting for the answer.
        EXPECT_FALSE(object->bookmarkInfo->isBookmarked);
        EXPECT_FALSE(QVBookmarkInfo::notBookmarked()->isBookmarked);
        EXPECT_TRUE(storage->currentContentChunk()->empty());
        ASSERT_TRUE(runMainLoopUntil([&] { return done; }));
        // The 404 is still reported as an error although nothing is undone, so an error alone does
        // not tell the caller that the bookmark is back.
        EXPECT_EQ(error.has_value(), test.status != 200);
        EXPECT_EQ(object->bookmarkInfo->isBookmarked, test.restored);
        // Only a confirmed removal ends on the shared instance. After a 404 the object is not
        // bookmarked either, but it holds an info of its own.
        EXPECT_EQ(object->bookmarkInfo == QVBookmarkInfo::notBookmarked(), test.status == 200);
        EXPECT_EQ(listOf("NEWS"),
                  test.restored ? std::vector<std::string>{id} : std::vector<std::string>{});
        // A restored bookmark is told twice, the removal and its undoing. A confirmed removal is
        // told once, unlike a confirmed addition.
        EXPECT_EQ(observer->changes.size(), test.restored ? 2u : 1u);
        storage->removeBookmarksObserver(observer);
    }
}

TEST_F(QVBookmarksStorageServiceTest, ARemovalWithoutBookmarkIDFailsAtOnce) {
    std::optional<QVError> error;
    storage->removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
        feedObject("x", std::nullopt), nullptr, nullptr, [&](auto answer) { error = answer; });
    // Checked without running the main loop: with no bookmark id to put in the path, the error has
    // to come before the call returns.
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->is(QVBookmarksStorageServiceErrorDomain, -1));
    EXPECT_EQ(server.requestCount(), 0u);
}

// Bookmark changes of different items run side by side: none cancels another.
TEST_F(QVBookmarksStorageServiceTest, ChangesOfDifferentItemsDoNotCancelEachOther) {
    // One gate for all three requests, so none can finish before the others have arrived.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    server.route("POST", kBookmarksPath, [gate](const LoopbackServer::Request& request) {
        LoopbackServer::Answer answer;
        answer.gate = gate;
        // The answer takes its id from the request, "a1" giving "bm-a1", so that each item gets a
        // bookmark of its own.
        answer.body = ok(
            {{"obj",
              {{"bookmarkInfo",
                {{"bookmark_id", "bm-" + request.param("item_id")}, {"is_bookmarked", true}}}}}});
        return answer;
    });
    server.route("DELETE", "/api/v1/bookmarks/*", [gate](const LoopbackServer::Request&) {
        LoopbackServer::Answer answer;
        answer.gate = gate;
        answer.body = envelope(true);
        return answer;
    });
    std::vector<std::optional<QVError>> errors;
    auto collect = [&](auto error) { errors.push_back(std::move(error)); };
    const std::vector added = {feedObject("a1", std::nullopt), feedObject("a2", std::nullopt)};
    for (const auto& object : added)
        storage->addFeedObjectToBookmarksWithContentObjectSenderCompletion(object, nullptr, nullptr,
                                                                           collect);
    // This item was never put into a list; its removal works from the bookmark id it carries.
    auto removed = feedObject("r1", "bm-r1");
    storage->removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(removed, nullptr,
                                                                            nullptr, collect);
    // All three are at the server with none answered. If the changes waited for one another, the
    // count would stop at 1.
    ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == 3; }));
    gate->open();
    ASSERT_TRUE(runMainLoopUntil([&] { return errors.size() == 3; }));
    // A cancelled change would show up here as an error.
    for (const auto& error : errors)
        EXPECT_FALSE(error) << error->localizedDescription();
    for (const auto& object : added)
        EXPECT_TRUE(object->bookmarkInfo->isBookmarked);
    EXPECT_FALSE(removed->bookmarkInfo->isBookmarked);
    auto all = listOf(std::nullopt);
    // The order of the two additions in the list is not part of what is checked.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"a1", "a2"}));
}

} // namespace
} // namespace qvtest
