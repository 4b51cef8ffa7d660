/*
 * Checks lists of cached objects, where a list is stored as member keys and the members are rows
 * of their own. Tests change lists through the synchronous or completion forms and then look from
 * two sides: the members that can be resolved, and the keys the list holds whether or not a member
 * can be read. Where the file itself matters, a second cache is opened on it, so that neither live
 * instances nor remembered lists can answer. The later tests cover appends kept in chunks beside a
 * head, and the whole writes that fold them back.
 */
#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"
#include "Classes/BusinessLogic/Cache/QVStoredObjectsList.h"
#include "Classes/BusinessLogic/Models/Cache/QVObjectsList.h"
#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Semaphore.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/Storage/ObjectCacheArchive.h"
#include "Platform/Storage/Statement.h"
#include "tests/Classes/BusinessLogic/Cache/CacheTestFixture.h"
#include "tests/support/MainLoop.h"

#include <thread>

namespace lists = QVObjectsListCache;
using Objects = lists::Objects;

namespace {

// The identifiers of the members the list resolves to, or "nil" for no list.
std::vector<std::string> resolved(const std::string& identifier) {
    auto objects = lists::cachedObjectsForObjectsListWithIdentifier(identifier);
    // An empty list gives an empty vector instead, so the two results stay distinct in the
    // comparisons.
    if (!objects) return {"nil"};
    std::vector<std::string> ids;
    for (const auto& object : *objects)
        ids.push_back(object->uniqueID.value_or("?"));
    return ids;
}

// Reads the keys without resolving the members, so a key still shows here when its member is
// missing or damaged. No list gives "nil", as in resolved().
std::vector<std::string> storedKeys(const std::string& identifier) {
    auto list = QVStoredObjectsList::read(identifier);
    return list ? list->keys() : std::vector<std::string>{"nil"};
}

// The list's head as a cache of its own reads it from the file.
std::shared_ptr<QVObjectsList> headOnDisk(const std::string& key) {
    // Chunks are stored as the same type as the head, so this also reads a chunk when given its
    // key. A row of another class comes back as null through the cast.
    return std::dynamic_pointer_cast<QVObjectsList>(
        std::make_shared<platform::ObjectCache>(platform::ApplicationFolders::caches() /
                                                "ObjectCache.sqlite")
            ->objectForKey(key, [](platform::JSONView archive) {
                return BaseObject::objectWithArchive(archive);
            }));
}

std::string memberID(int n) {
    return "m" + std::to_string(n);
}

using Ids = std::vector<std::string>;

} // namespace

class ObjectsListTest : public CacheTest {
protected:
    // The fixture holds these for the whole test, so the cache can hand back the very same
    // instances and tests can compare pointers. Their keys are QVFeedObject_A, QVFeedObject_B and
    // QVFeedObject_C.
    std::shared_ptr<QVFeedObject> a = reference("A"), b = reference("B"), c = reference("C");
};

TEST_F(ObjectsListTest, AppendingAddsOnlyKeysTheListDidNotHold) {
    lists::cacheObjectsListWithIdentifierObjects("feed", {a, b});
    // B is already held and is passed over, so only C is appended and the order of the earlier
    // members stays.
    lists::addObjectsToListWithIdentifierObjects("feed", {b, c});
    EXPECT_EQ(storedKeys("feed"), (Ids{"QVFeedObject_A", "QVFeedObject_B", "QVFeedObject_C"}));
    EXPECT_EQ(resolved("feed"), (Ids{"A", "B", "C"}));

    // Two new objects with one key are both appended.
    lists::addObjectsToListWithIdentifierObjects("chats", {b, reference("B")});
    // New keys are compared with those the list held before the call, not with each other. The
    // list did not exist yet, so neither B counts as a repeat.
    EXPECT_EQ(storedKeys("chats"), (Ids{"QVFeedObject_B", "QVFeedObject_B"}));
    EXPECT_EQ(lists::cacheKeysForObjects({a, c}), (Ids{"QVFeedObject_A", "QVFeedObject_C"}));
}

TEST_F(ObjectsListTest, ReplacingKeepsMembersThatDroppedOutStored) {
    lists::cacheObjectsListWithIdentifierObjects("feed", {a, b});
    lists::cacheObjectsListWithIdentifierObjects("feed", {c});
    EXPECT_EQ(resolved("feed"), (Ids{"C"}));
    // Replacing changes which keys the list names; the member's own row is not part of the list
    // and stays readable by its key.
    EXPECT_EQ(QVBaseObjectCache::cachedObjectWithCacheKey("QVFeedObject_A"), a);
}

TEST_F(ObjectsListTest, InsertingPlacesEachObjectAtItsIndexInTheGrowingList) {
    lists::cacheObjectsListWithIdentifierObjects("feed", {a, b, c});
    auto x = reference("X"), y = reference("Y");
    struct Case {
        Objects objects;
        // A set is walked in ascending order, so the first object pairs with the smallest index,
        // the second with the next.
        std::set<size_t> indexes;
        bool inserted;
        Ids expected;
    };
    // The cases run on one list, each building on the result of the last. In the first, X goes in
    // at 1 and gives A X B C, and only then does Y at 3 give A X B Y C. Index 5 equals the size
    // and so appends, even a key already held. The last three are refused whole: 9 is past the end
    // even after the insert at 0, two objects have one index, and 7 is past a size of 6.
    for (const auto& [objects, indexes, inserted, expected] :
         std::vector<Case>{{{x, y}, {1, 3}, true, {"A", "X", "B", "Y", "C"}},
                           {{x}, {5}, true, {"A", "X", "B", "Y", "C", "X"}},
                           {{x, y}, {0, 9}, false, {"A", "X", "B", "Y", "C", "X"}},
                           {{x, y}, {0}, false, {"A", "X", "B", "Y", "C", "X"}},
                           {{x}, {7}, false, {"A", "X", "B", "Y", "C", "X"}}}) {
        EXPECT_EQ(
            lists::insertObjectsToListWithIdentifierObjectsAtIndexes("feed", objects, indexes),
            inserted);
        EXPECT_EQ(resolved("feed"), expected);
    }
}

TEST_F(ObjectsListTest, RemovingDropsEveryOccurrenceButKeepsTheObject) {
    lists::cacheObjectsListWithIdentifierObjects("feed", {a, b, a});
    // A stands at both ends of the list, so a removal that stopped at the first match would leave
    // the last one.
    lists::removeObjectFromListWithIdentifierObject("feed", a);
    EXPECT_EQ(resolved("feed"), (Ids{"B"}));
    EXPECT_EQ(QVBaseObjectCache::cachedObjectWithCacheKey("QVFeedObject_A"), a);
}

TEST_F(ObjectsListTest, ResolvingSkipsMissingMembersAndAnswersNilForNoList) {
    lists::cacheObjectsListWithIdentifierObjects("feed", {a, b, c});
    // Removes the member's own entry but not its key in the list, so resolving meets a key with
    // nothing behind it.
    QVBaseObjectCache::removeFromCache(*b);
    EXPECT_EQ(resolved("feed"), (Ids{"A", "C"}));
    EXPECT_EQ(resolved("never"), (Ids{"nil"}));
    // A list stored with no members still exists, and must resolve to an empty result, not to
    // "nil".
    lists::cacheObjectsListWithIdentifierObjects("empty", {});
    EXPECT_EQ(resolved("empty"), Ids{});
}

TEST_F(ObjectsListTest, MembersAreStoredUnderTheirOwnKeysPastNullsAndReadPastOtherClasses) {
    auto d = reference("D"), e = reference("E");
    // A null adds no key, and it must not shift the pairing of the keys and archives that follow
    // it.
    lists::cacheObjectsListWithIdentifierObjects("feed", {a, nullptr, b, c});
    lists::addObjectsToListWithIdentifierObjects("feed", {nullptr, d, nullptr, e});
    EXPECT_EQ(storedKeys("feed"), (Ids{"QVFeedObject_A", "QVFeedObject_B", "QVFeedObject_C",
                                       "QVFeedObject_D", "QVFeedObject_E"}));
    // As a fresh cache reads each row from the file.
    platform::ObjectCache fresh(platform::ApplicationFolders::caches() / "ObjectCache.sqlite");
    // Each row has to carry the identifier its key names; if nulls had shifted the pairing, one
    // member would be found under another's key.
    for (const std::string id : {"A", "B", "C", "D", "E"}) {
        auto stored = std::dynamic_pointer_cast<QVFeedObject>(
            fresh.objectForKey("QVFeedObject_" + id, [](platform::JSONView archive) {
                return BaseObject::objectWithArchive(archive);
            }));
        ASSERT_TRUE(stored) << id;
        EXPECT_EQ(stored->uniqueID, id);
    }

    // Objects of another class under two members' keys, in a run of one class, are left out.
    auto foreign = std::make_shared<BaseObject>(), other = std::make_shared<BaseObject>();
    platform::ObjectCache::shared()->setObjectForKey(foreign, "QVFeedObject_B");
    platform::ObjectCache::shared()->setObjectForKey(other, "QVFeedObject_C");
    // B and C sit next to each other in the middle of the list, so the read must go on past both
    // to reach D and E.
    EXPECT_EQ(resolved("feed"), (Ids{"A", "D", "E"}));
}

TEST_F(ObjectsListTest, AnUnreadableMemberRowIsSkipped) {
    // The rows fail in different ways: a well-formed archive naming an unknown class, JSON broken
    // inside an archive, and text that is no JSON.
    for (const std::string damaged :
         {R"({"class": "NoSuchClass", "dictionaryRepresentation": {}})",
          R"({"class": "QVFeedObject", "dictionaryRepresentation": [})", "not json at all"}) {
        // B is a temporary here, so no live instance remains after the call and resolving has to
        // read the damaged row. Storing the list again also restores a good row for the next
        // round.
        lists::cacheObjectsListWithIdentifierObjects("feed", {a, reference("B"), c});
        std::optional<QVError> error;
        // The row is changed through a separate connection, so the cache is not told of it.
        auto database = platform::Database::open(
            platform::ApplicationFolders::caches() / "ObjectCache.sqlite", {}, error);
        ASSERT_TRUE(database);
        auto damage = database->prepare("UPDATE objects SET value = ?1 WHERE key = ?2", error);
        damage->bindText(1, damaged).bindText(2, "QVFeedObject_B");
        damage->step(error);
        ASSERT_FALSE(error);
        EXPECT_EQ(resolved("feed"), (Ids{"A", "C"})) << damaged;
        // Only the resolved result leaves the member out; its key keeps its place in the list.
        EXPECT_EQ(storedKeys("feed"), (Ids{"QVFeedObject_A", "QVFeedObject_B", "QVFeedObject_C"}))
            << damaged;
    }
}

TEST_F(ObjectsListTest, AsynchronousFormsRunInOrderAndCompleteOnTheMainQueue) {
    std::vector<std::string> events;
    auto record = [&](const std::string& event) {
        events.push_back(platform::RunLoop::isMainThread() ? event : event + " off main");
    };
    auto count = [](const Objects& objects) { return std::to_string(objects.size()); };
    lists::cacheObjectsListWithIdentifierObjectsCompletionBlock(
        "feed", {a}, [&](Objects objects) { record("cached " + count(objects)); });
    // The completion gets the objects passed to the call and not the whole list, hence "added 2"
    // while the list then holds three.
    lists::addObjectsToListWithIdentifierObjectsCompletionBlock(
        "feed", {b, c}, [&](Objects objects) { record("added " + count(objects)); });
    lists::insertObjectsToListWithIdentifierObjectsAtIndexesCompletionBlock(
        "feed", {reference("X")}, {0},
        [&](Objects objects) { record("inserted " + count(objects)); });
    lists::removeObjectFromListWithIdentifierObjectCompletionBlock(
        "feed", b, [&](std::shared_ptr<QVBaseObject> object) {
            record(object == b ? "removed B" : "removed ?");
        });
    lists::cachedObjectsForObjectsListWithIdentifierCompletionBlock(
        "feed", [&](std::optional<Objects> objects) {
            std::string ids;
            for (const auto& object : objects.value_or(Objects{}))
                ids += object->uniqueID.value_or("?");
            record("read " + ids);
        });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return events.size() == 5; }));
    // The list goes from A to A B C, then X A B C after the insert at 0, then X A C after the
    // removal. The final read shows that it ran after all four changes.
    EXPECT_EQ(events, (Ids{"cached 1", "added 2", "inserted 1", "removed B", "read XAC"}));
}

// Synchronous changes from the main queue interleave with asynchronous ones still running on the
// list queue; none is lost to another.
TEST_F(ObjectsListTest, InterleavedChangesOfOneListLoseNone) {
    constexpr int kChanges = 200;
    int completions = 0;
    for (int i = 0; i < kChanges; ++i) {
        auto object = reference("m" + std::to_string(i));
        // Even numbers take the synchronous form and odd ones the asynchronous form, so nearly
        // every change has one of the other kind next to it.
        if (i % 2 == 0) {
            lists::addObjectsToListWithIdentifierObjects("feed", {object});
            // Both forms count on the main thread, this one directly and the other in its
            // completion, so the counter needs no lock.
            ++completions;
        } else {
            lists::addObjectsToListWithIdentifierObjectsCompletionBlock(
                "feed", {object}, [&](Objects) { ++completions; });
        }
    }
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return completions == kChanges; }));
    auto members = resolved("feed");
    // The total alone could hide a lost member behind a doubled one; comparing with the set of
    // distinct identifiers rules that out.
    std::set<std::string> unique(members.begin(), members.end());
    EXPECT_EQ(members.size(), static_cast<size_t>(kChanges));
    EXPECT_EQ(unique.size(), members.size());
}

// Changes made while the cache is busy wait together, as a burst of live messages does: they
// come out as if each had run alone, in call order, each completion once and in order.
TEST_F(ObjectsListTest, ChangesThatWaitTogetherEndAsIfEachRanAlone) {
    auto cache = platform::ObjectCache::shared();
    platform::Semaphore held;
    platform::Semaphore release;
    // The handler keeps the cache occupied until release is signalled, so the changes below pile
    // up behind it. The time limit stops it from waiting for good if the test ends early.
    cache->objectForKeyAsync("hold", nullptr, [&](platform::ObjectCache::Object) {
        held.signal();
        release.wait(qvtest::kWaitSeconds);
    });
    // Without this wait the first changes could run before the cache is busy, and they would no
    // longer wait together.
    ASSERT_TRUE(held.wait(qvtest::kWaitSeconds));

    std::vector<std::string> completions;
    // The returned block copies the name, since the parameter ends with this call, but writes to
    // the shared vector by reference.
    auto completed = [&](std::string name) {
        return [&completions, name](Objects) { completions.push_back(name); };
    };
    auto x = reference("X"), y = reference("Y");
    lists::addObjectsToListWithIdentifierObjectsCompletionBlock("chat", {a}, completed("a"));
    // Two new objects of one key in one call are both appended; an earlier call's key is not.
    lists::addObjectsToListWithIdentifierObjectsCompletionBlock("chat", {b, reference("B")},
                                                                completed("bb"));
    // A is known from the first call even though that call is still waiting, so this one adds only
    // C.
    lists::addObjectsToListWithIdentifierObjectsCompletionBlock("chat", {a, c}, completed("ac"));
    // A change to another list between two changes of "chat" must neither mix its members in nor
    // alter the order of the completions.
    lists::addObjectsToListWithIdentifierObjectsCompletionBlock("other", {x}, completed("other"));
    lists::addObjectsToListWithIdentifierObjectsCompletionBlock("chat", {y}, completed("y"));
    // Run one by one, the changes to "feed" give A B, then C X, then C X A, then Y C X, then Y X
    // once C is removed, and Y X C at the end.
    lists::cacheObjectsListWithIdentifierObjectsCompletionBlock("feed", {a, b}, completed("ab"));
    lists::cacheObjectsListWithIdentifierObjectsCompletionBlock("feed", {c, x}, completed("cx"));
    lists::addObjectsToListWithIdentifierObjectsCompletionBlock("feed", {a}, completed("+a"));
    lists::cacheObjectsListWithIdentifierObjectsCompletionBlock("feed", {y, c, x},
                                                                completed("ycx"));
    // A null completion is allowed, so these eleven changes yield ten completions.
    lists::removeObjectFromListWithIdentifierObjectCompletionBlock("feed", c, nullptr);
    lists::addObjectsToListWithIdentifierObjectsCompletionBlock("feed", {c}, completed("+c"));
    release.signal();

    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return completions.size() == 10; }));
    EXPECT_EQ(completions, (Ids{"a", "bb", "ac", "other", "y", "ab", "cx", "+a", "ycx", "+c"}));
    EXPECT_EQ(resolved("chat"), (Ids{"A", "B", "B", "C", "Y"}));
    EXPECT_EQ(resolved("other"), (Ids{"X"}));
    EXPECT_EQ(resolved("feed"), (Ids{"Y", "X", "C"}));
    // Members a replace dropped stay stored.
    EXPECT_EQ(QVBaseObjectCache::cachedObjectWithCacheKey("QVFeedObject_B"), b);
}

TEST_F(ObjectsListTest, AsynchronousWritesArchiveTheMembersAsTheyWereAtTheCall) {
    // Descriptions of different lengths, and a null member, so each archive must be its own.
    const std::vector<std::pair<std::shared_ptr<QVFeedObject>, std::string>> stored{
        {a, "as stored"}, {b, ""}, {c, std::string(5000, 'c')}};
    for (const auto& [object, description] : stored)
        object->objectDescription = description;
    bool written = false;
    lists::cacheObjectsListWithIdentifierObjectsCompletionBlock("feed", {a, nullptr, b, c},
                                                                [&](Objects) { written = true; });
    // The write may still be waiting at this point; an archive made only when it runs would pick
    // up this text in place of the earlier one.
    for (const auto& [object, description] : stored)
        object->objectDescription = "changed after the call";
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return written; }));
    EXPECT_EQ(QVBaseObjectCache::cachedObjectWithCacheKey("QVFeedObject_A"), a);
    // The shared cache would hand back the live objects with their changed descriptions, so the
    // stored text is read through a cache of its own.
    auto onDisk = std::make_shared<platform::ObjectCache>(platform::ApplicationFolders::caches() /
                                                          "ObjectCache.sqlite");
    for (const auto& [object, description] : stored) {
        const auto key = "QVFeedObject_" + object->uniqueID.value_or("?");
        auto read = std::dynamic_pointer_cast<QVFeedObject>(
            onDisk->objectForKey(key, [](platform::JSONView archive) {
                return BaseObject::objectWithArchive(archive);
            }));
        ASSERT_TRUE(read) << key;
        EXPECT_EQ(read->uniqueID, object->uniqueID) << key;
        EXPECT_EQ(read->objectDescription, description) << key;
    }
    EXPECT_EQ(storedKeys("feed"), (Ids{"QVFeedObject_A", "QVFeedObject_B", "QVFeedObject_C"}));
}

TEST_F(ObjectsListTest, EachSharedArchiveIsItsObjectsOwnAndOutlivesTheOthers) {
    a->objectDescription = "first";
    // One long description, one short and one absent give archives of different sizes, so text
    // taken from a neighbour would show in the comparison.
    c->objectDescription = std::string(300, 'x');
    const std::vector<std::shared_ptr<QVFeedObject>> objects{a, b, c};
    std::vector<std::shared_ptr<const platform::ObjectCacheCoding>> archives;
    {
        auto all = platform::ObjectCacheArchive::ofEach({a.get(), b.get(), c.get()});
        ASSERT_EQ(all.size(), 3u);
        // Each archive is moved out and the vector then ends, so none may depend on the vector
        // that ofEach returned.
        for (size_t index = 0; index < objects.size(); ++index)
            archives.push_back(std::move(all[index]));
    }
    for (size_t index = 0; index < objects.size(); ++index) {
        // Archiving the object by itself is the reference: making several at once must give the
        // same text and the same value.
        EXPECT_EQ(archives[index]->archivedText(), objects[index]->archivedText()) << index;
        EXPECT_EQ(archives[index]->archivedValue(), objects[index]->archivedValue()) << index;
    }
}

TEST_F(ObjectsListTest, CallsWithLiveObjectsOffTheMainQueueAreFatalDeathTest) {
    // The threadsafe style runs the test binary anew for the child process, which matters because
    // the dispatch queues may already have threads running here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto offMain = [this] {
        // A new thread is never the main one, and the join keeps the statement from ending before
        // the call has been made.
        std::thread([this] { lists::addObjectsToListWithIdentifierObjects("feed", {a}); }).join();
    };
    EXPECT_DEATH(offMain(), "Used off the main thread");
}

// Appends one at a time write the keys in chunks after the head; the head keeps the keys of the
// last whole write, and the list reads back whole and in order, also from the file alone.
TEST_F(ObjectsListTest, AppendsGoToChunksAndTheListReadsBackInOrder) {
    lists::cacheObjectsListWithIdentifierObjects("chat", {a, b});
    Ids expected = {"A", "B"};
    for (int n = 0; n < 150; ++n) {
        lists::addObjectsToListWithIdentifierObjects("chat", {reference(memberID(n))});
        expected.push_back(memberID(n));
    }
    // A is held in the head and m7 in the first chunk, so the check for known keys has to cover
    // both places.
    lists::addObjectsToListWithIdentifierObjects("chat", {a, reference(memberID(7))});
    EXPECT_EQ(resolved("chat"), expected) << "keys held before are not appended again";

    auto head = headOnDisk("QVObjectsList_chat");
    ASSERT_TRUE(head);
    // The 150 appends left the head's own keys as the first call wrote them; just the chunk count
    // beside them has grown.
    EXPECT_EQ(head->identifiers, (Ids{"QVFeedObject_A", "QVFeedObject_B"}));
    EXPECT_EQ(head->chunkCount, 3);
    std::vector<size_t> sizes;
    for (size_t chunk = 0; chunk < 3; ++chunk) {
        auto stored = headOnDisk(QVStoredObjectsList::chunkKey("chat", chunk));
        ASSERT_TRUE(stored && stored->identifiers);
        sizes.push_back(stored->identifiers->size());
    }
    // A full chunk holds 64 keys, so 150 appended keys fill two chunks and leave 150 - 128 = 22
    // for the third.
    EXPECT_EQ(sizes, (std::vector<size_t>{64, 64, 22}));

    // Another process reads the same file: only what is on disk.
    platform::ObjectCache::shared()->removeAllObjects();
    EXPECT_EQ(resolved("chat"), (Ids{"nil"})) << "emptying the cache forgets the list";
    // An append to a list that is gone starts a new one, and neither its old keys nor its old
    // chunks may come back with it.
    lists::addObjectsToListWithIdentifierObjects("chat", {c});
    EXPECT_EQ(resolved("chat"), (Ids{"C"}));
}

// Removing, inserting and replacing write the list whole again; appends then start new chunks,
// and no chunk left from the longer list comes back.
TEST_F(ObjectsListTest, WholeWritesFoldTheChunksIntoTheHead) {
    Objects members;
    for (int n = 0; n < 70; ++n)
        members.push_back(reference(memberID(n)));
    // Seventy single appends are more than one chunk of 64 can hold, so the whole write below has
    // several chunks to fold.
    for (const auto& member : members)
        lists::addObjectsToListWithIdentifierObjects("chat", {member});
    lists::removeObjectFromListWithIdentifierObject("chat", members[3]);
    Ids expected;
    for (int n = 0; n < 70; ++n) {
        if (n != 3) expected.push_back(memberID(n));
    }
    EXPECT_EQ(resolved("chat"), expected);
    // A head without a chunk count holds the complete list in its own keys.
    EXPECT_FALSE(headOnDisk("QVObjectsList_chat")->chunkCount);

    lists::addObjectsToListWithIdentifierObjects("chat", {a});
    // A was just appended to a new chunk, so the insert has to fold that chunk in as well. Index 1
    // puts B right after m0.
    ASSERT_TRUE(lists::insertObjectsToListWithIdentifierObjectsAtIndexes("chat", {b}, {1}));
    expected.push_back("A");
    expected.insert(expected.begin() + 1, "B");
    EXPECT_EQ(resolved("chat"), expected);

    // The replace cuts the list from 71 members to one, and the append then starts chunks again; a
    // leftover chunk that was still read would add old members here.
    lists::cacheObjectsListWithIdentifierObjects("chat", {c});
    lists::addObjectsToListWithIdentifierObjects("chat", {a});
    EXPECT_EQ(resolved("chat"), (Ids{"C", "A"}));
    // Checked on the keys too, because resolving would hide a stale key whose member cannot be
    // read.
    EXPECT_EQ(storedKeys("chat"), (Ids{"QVFeedObject_C", "QVFeedObject_A"}));
}

// A head replaced by other means than the list calls is the list from then on.
TEST_F(ObjectsListTest, AHeadStoredElsewhereIsReadAnew) {
    lists::cacheObjectsListWithIdentifierObjects("chat", {a});
    lists::addObjectsToListWithIdentifierObjects("chat", {b});
    auto head = std::make_shared<QVObjectsList>();
    head->uniqueID = "chat";
    // This head names C alone and sets no chunk count, so the appended B is no longer part of the
    // list.
    head->identifiers = Ids{"QVFeedObject_C"};
    // The head only refers to C by key, so C has to be stored itself or resolving would skip it.
    QVBaseObjectCache::cacheObject(c);
    QVBaseObjectCache::cacheObject(head);
    // A belonged to the old list. If the keys remembered from it were still used, A would count as
    // held and would not be appended.
    lists::addObjectsToListWithIdentifierObjects("chat", {a});
    EXPECT_EQ(resolved("chat"), (Ids{"C", "A"}));
}

// A missing or short chunk, or a head naming an impossible number of them, loses only the keys
// it held; the next change writes the list whole.
TEST_F(ObjectsListTest, DamagedChunksAreSkippedAndTheNextChangeRepairsTheList) {
    struct Case {
        std::string name;
        // Changes the file directly through its own connection, after the list has been written in
        // full.
        std::function<void(platform::Database&)> damage;
        Ids expected;
    };
    auto run = [](platform::Database& database, const std::string& sql, const std::string& key) {
        std::optional<QVError> error;
        auto statement = database.prepare(sql, error);
        ASSERT_TRUE(statement) << sql;
        statement->bindText(1, key);
        statement->step(error);
        ASSERT_FALSE(error) << sql;
    };
    Ids all = {"A"};
    // With A in the head, m0 to m63 fill chunk 0, m64 to m127 fill chunk 1, and m128 and m129 go
    // to chunk 2.
    for (int n = 0; n < 130; ++n)
        all.push_back(memberID(n));
    // Leaves out the members from first up to but not including end, so without(64, 128) drops
    // just what chunk 1 held and keeps 1 + 64 + 2 = 67 keys.
    auto without = [&](int first, int end) {
        Ids kept = {"A"};
        for (int n = 0; n < 130; ++n) {
            if (n < first || n >= end) kept.push_back(memberID(n));
        }
        return kept;
    };
    for (const auto& [name, damage, expected] :
         std::vector<Case>{{"missing middle chunk",
                            [&](platform::Database& database) {
                                run(database, "DELETE FROM objects WHERE key = ?1",
                                    QVStoredObjectsList::chunkKey("chat", 1));
                            },
                            without(64, 128)},
                           {"chunk count out of range",
                            [&](platform::Database& database) {
                                // The replacement matches the stored text, so it relies on 130
                                // appends having made three chunks; with another count the row
                                // would stay as it was and the size check below would fail.
                                run(database,
                                    "UPDATE objects SET value = replace(value, '\"chunkCount\":3', "
                                    "'\"chunkCount\":-1') WHERE key = ?1",
                                    "QVObjectsList_chat");
                            },
                            Ids{"A"}}}) {
        // Each case starts from an emptied cache, so the damage done by the one before does not
        // carry over.
        platform::ObjectCache::shared()->removeAllObjects();
        lists::cacheObjectsListWithIdentifierObjects("chat", {a});
        Objects members;
        for (int n = 0; n < 130; ++n)
            members.push_back(reference(memberID(n)));
        // Members are added one at a time after the whole write of A, which is what puts them in
        // chunks and not in the head.
        for (const auto& member : members)
            lists::addObjectsToListWithIdentifierObjects("chat", {member});
        ASSERT_EQ(resolved("chat"), all) << name;
        members.clear();
        std::optional<QVError> error;
        auto database = platform::Database::open(
            platform::ApplicationFolders::caches() / "ObjectCache.sqlite", {}, error);
        ASSERT_TRUE(database);
        damage(*database);
        // What a new process would read.
        auto reread = QVStoredObjectsList::read(
            "chat", std::make_shared<platform::ObjectCache>(platform::ApplicationFolders::caches() /
                                                            "ObjectCache.sqlite"));
        ASSERT_TRUE(reread) << name;
        EXPECT_EQ(reread->keys().size(), expected.size()) << name;
        // append() returns the objects the change has to write. After damage that is a single head
        // carrying the surviving keys and the new one, 68 in the first case and 2 in the second,
        // and no chunk count, so the damaged chunks are no longer referred to.
        auto repaired = reread->append({"QVFeedObject_B"});
        ASSERT_EQ(repaired.size(), 1u) << name;
        auto head = std::dynamic_pointer_cast<QVObjectsList>(repaired.front().object);
        ASSERT_TRUE(head && head->identifiers) << name;
        EXPECT_EQ(head->identifiers->size(), expected.size() + 1) << name;
        EXPECT_FALSE(head->chunkCount) << name;
    }
}
