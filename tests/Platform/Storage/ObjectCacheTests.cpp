/*
 * Exercises a cache with two layers: memory, which remembers an object without keeping it alive,
 * and a SQLite table of JSON archives. A read hands out the living instance if there is one;
 * otherwise it takes the archive from the file and passes it to the decode function given with the
 * call. The tests make a second cache on the same path to get past the first one's memory.
 * Problems go to an error handler that the fixture collects as key and code. Asynchronous calls
 * run in call order away from the calling thread and answer through completions.
 */
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/Semaphore.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/Storage/ObjectCacheCoding.h"
#include "Platform/Storage/Statement.h"
#include "tests/Platform/Storage/StorageTestFolder.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

using platform::ObjectCache;

namespace {

class Note final : public platform::ObjectCacheCoding {
public:
    explicit Note(std::string noteText) : text(std::move(noteText)) {}
    std::string text;

    // The inner braces form a name and value pair, so the result is a JSON object, for example
    // {"text":"2"}, which is the form decode() expects back.
    nlohmann::json archivedValue() const override { return {{"text", text}}; }

    // Gives null for an archive that is no object, has no text, or holds something other than a
    // string there. The cache then drops the entry and reports it as corrupt.
    static ObjectCache::Object decode(platform::JSONView archive) {
        auto text = archive.isObject() ? archive.find("text") : std::nullopt;
        if (!text || !text->isString()) return nullptr;
        return std::make_shared<Note>(std::string(text->string()));
    }
};

// Null stays null, and an object of another class also gives null, so a comparison or a null check
// on the result covers both.
std::shared_ptr<Note> note(const ObjectCache::Object& object) {
    return std::dynamic_pointer_cast<Note>(object);
}

class ObjectCacheTest : public testing::Test {
protected:
    // A new cache starts with an empty memory layer over the fixture's file. Its handler refers to
    // the fixture, so the cache must not outlive the test.
    std::shared_ptr<ObjectCache> makeCache() {
        auto cache = std::make_shared<ObjectCache>(path);
        cache->setErrorHandler([this](const std::string& key, const QVError& error) {
            // Reports can come from several threads, as some tests call the cache from threads of
            // their own.
            std::lock_guard lock(mutex);
            reports.emplace_back(key, error.code);
        });
        return cache;
    }

    std::shared_ptr<Note> read(ObjectCache& cache, const std::string& key) {
        return note(cache.objectForKey(key, Note::decode));
    }

    std::vector<std::pair<std::string, int64_t>> takeReports() {
        std::lock_guard lock(mutex);
        // Hands over the list and leaves an empty one, so a second call gives just the reports
        // that came in between.
        return std::exchange(reports, {});
    }

    // Writes a row behind the cache's back, as a damaged file would hold it.
    void writeRawRow(const std::string& key, const std::string& value) {
        std::optional<QVError> error;
        auto database = platform::Database::open(path, {}, error);
        ASSERT_TRUE(database);
        // Needs the objects table, so a cache must have created it in this file before. The values
        // go in by position: key first, then the archive text.
        auto insert = database->prepare("INSERT OR REPLACE INTO objects VALUES (?1, ?2)", error);
        ASSERT_TRUE(insert);
        insert->bindText(1, key).bindText(2, value);
        insert->step(error);
        ASSERT_FALSE(error);
    }

    // The archive text the file holds for the key, read past the cache; empty when none.
    std::string textOnDisk(const std::string& key) {
        std::optional<QVError> error;
        auto database = platform::Database::open(path, {}, error);
        // A file that cannot be opened, or has no objects table, gives empty text just as a
        // missing key does.
        if (!database) return {};
        auto select = database->prepare("SELECT value FROM objects WHERE key = ?1", error);
        if (!select) return {};
        select->bindText(1, key);
        return select->step(error) ? select->columnText(0) : std::string();
    }

    int64_t rowCount() {
        std::optional<QVError> error;
        auto database = platform::Database::open(path, {}, error);
        auto count = database->prepare("SELECT count(*) FROM objects", error);
        count->step(error);
        return count->columnInt64(0);
    }

    std::filesystem::path path = qvtest::storageTestFolder() / "ObjectCache.sqlite";
    std::mutex mutex;
    std::vector<std::pair<std::string, int64_t>> reports;
};

} // namespace

TEST_F(ObjectCacheTest, HandsOutTheSameInstanceWhileItLivesAndAnEqualOneAfter) {
    auto cache = makeCache();
    auto stored = std::make_shared<Note>("a");
    cache->setObjectForKey(stored, "k");
    // Compares pointers: while the test holds the object, the cache must return that very instance
    // and not an equal copy.
    EXPECT_EQ(read(*cache, "k"), stored);

    std::weak_ptr<Note> weak = stored;
    stored.reset();
    // Shows that the cache does not keep the object alive, so the next read has to decode it from
    // the file.
    ASSERT_TRUE(weak.expired());
    auto first = read(*cache, "k");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "a");
    // The decoded instance is remembered in turn, so as long as first lives a second read gives
    // the same pointer.
    EXPECT_EQ(read(*cache, "k"), first);
    EXPECT_EQ(read(*cache, "missing"), nullptr);
}

TEST_F(ObjectCacheTest, KeepsEntriesInTheFileUntilRemoved) {
    auto cache = makeCache();
    // Archives of one write share a buffer: a short one after a long one is stored whole and alone.
    cache->setObjects({{"a", std::make_shared<Note>("1, longer than the next one")},
                       {"b", std::make_shared<Note>("2")},
                       {"a", std::make_shared<Note>("3")}});
    EXPECT_EQ(textOnDisk("b"), R"({"text":"2"})");
    // The later of the two entries for "a" wins, so "3" is expected. Results stand in the order of
    // the keys asked for, with null in the place of the missing one.
    auto objects = makeCache()->objectsForKeys({"b", "missing", "a"}, Note::decode);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(note(objects[0])->text, "2");
    EXPECT_EQ(objects[1], nullptr);
    EXPECT_EQ(note(objects[2])->text, "3");

    cache->removeObjectForKey("a");
    // The removal is checked through a new cache, so it must have reached the file and not just
    // the first cache's memory.
    auto reopened = makeCache();
    EXPECT_EQ(read(*reopened, "a"), nullptr);
    EXPECT_EQ(read(*reopened, "b")->text, "2");
    reopened->removeAllObjects();
    EXPECT_EQ(read(*makeCache(), "b"), nullptr);
    EXPECT_TRUE(takeReports().empty());
}

// Many keys go to the file in runs of several rows: every count around a run's size keeps each
// entry under its own key, the later of two for one key, and hands each out where it was asked.
TEST_F(ObjectCacheTest, ManyKeysAtOnceKeepEachEntryInItsPlace) {
    // Besides small counts these are the three around 64 and two that leave a remainder when
    // divided by it: 130 = 2 * 64 + 2 and 257 = 4 * 64 + 1.
    for (const size_t count : {2, 3, 63, 64, 65, 130, 257}) {
        SCOPED_TRACE(count);
        ObjectCache::Entries entries;
        for (size_t i = 0; i < count; ++i) {
            const auto key = "k" + std::to_string(i);
            // With i = 6 the pass adds k6 and then k3 once more, which was first added at i = 3.
            // With i = 0 it adds k0 twice in a row.
            entries.push_back({key, std::make_shared<Note>("first " + key)});
            // A key written again further on, in the same run or a later one.
            if (i % 3 == 0)
                entries.push_back({"k" + std::to_string(i / 2),
                                   std::make_shared<Note>("again k" + std::to_string(i / 2))});
        }
        // Filled in entry order, so a later text for a key replaces the earlier one, the same rule
        // the cache has to follow.
        std::map<std::string, std::string> expected;
        for (const auto& entry : entries)
            expected[entry.key] = note(entry.object)->text;
        makeCache()->setObjects(entries);
        // Asked backwards, each key twice and a missing one between.
        std::vector<std::string> keys;
        // The test comes before the decrement, so the body sees count - 1 down to 0. The unsigned
        // index wraps after the last pass, when it is no longer used.
        for (size_t i = count; i-- > 0;) {
            keys.push_back("k" + std::to_string(i));
            keys.push_back("missing " + std::to_string(i));
            keys.push_back("k" + std::to_string(i));
        }
        // A new cache has nothing in memory, so the texts come from the file.
        auto objects = makeCache()->objectsForKeys(keys, Note::decode);
        ASSERT_EQ(objects.size(), keys.size());
        for (size_t i = 0; i < keys.size(); i += 3) {
            ASSERT_TRUE(objects[i]) << keys[i];
            EXPECT_EQ(note(objects[i])->text, expected[keys[i]]);
            EXPECT_EQ(objects[i + 1], nullptr);
            // Both mentions of a key in one read must give one instance, not two equal ones.
            EXPECT_EQ(objects[i + 2], objects[i]);
        }
        // Repeated keys replace their row, so there are as many rows as different keys.
        EXPECT_EQ(rowCount(), static_cast<int64_t>(count));
        // Empties the table for the next count; rows left over from a larger set would spoil the
        // row check.
        makeCache()->removeAllObjects();
    }
    EXPECT_TRUE(takeReports().empty());
}

// The memory layer sweeps its expired entries while a read remembers what it decoded: entries
// of keys later in the same read go, and each key still gets one instance, read from the file.
TEST_F(ObjectCacheTest, AReadThatOutgrowsTheMemoryLayerKeepsEveryObject) {
    auto entries = [](const std::string& prefix, size_t count) {
        ObjectCache::Entries made;
        for (size_t i = 0; i < count; ++i)
            made.push_back({prefix + std::to_string(i), std::make_shared<Note>(prefix)});
        return made;
    };
    // The entries handed over below are temporaries. Their notes are gone at the end of each
    // statement, so this cache is left remembering 1000 objects that no longer exist.
    auto cache = makeCache();
    // Expired entries, just short of a sweep.
    cache->setObjects(entries("expired", 1000));
    // Only in the file, for this cache.
    makeCache()->setObjects(entries("unseen", 100));
    // The unseen keys come first, so remembering them makes the memory layer grow while the
    // expired keys of the same read are still waiting for their turn.
    std::vector<std::string> keys;
    for (const auto& prefix : {"unseen", "expired"}) {
        for (size_t i = 0; i < (prefix == std::string("unseen") ? 100u : 1000u); ++i)
            keys.push_back(prefix + std::to_string(i));
    }
    const auto objects = cache->objectsForKeys(keys, Note::decode);
    ASSERT_EQ(objects.size(), keys.size());
    // The first result keeps the objects alive, so the second read has to find the same instances.
    // A key whose entry was lost in the sweep would come back as a different pointer.
    const auto again = cache->objectsForKeys(keys, Note::decode);
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(objects[i]) << keys[i];
        // The first 100 places belong to the unseen keys, the following 1000 to the expired ones.
        EXPECT_EQ(note(objects[i])->text, i < 100 ? "unseen" : "expired");
        EXPECT_EQ(again[i], objects[i]) << keys[i];
    }
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(ObjectCacheTest, KeysAreBoundNeverSpliced) {
    // Quotes, a whole DROP TABLE, an empty key, pattern characters and non-ASCII letters: each
    // must find its own entry and no other.
    const std::vector<std::string> keys = {
        "it's",    "a'; DROP TABLE objects; --",       "",
        "QV_%_*?", "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", "x\" OR 1=1"};
    auto cache = makeCache();
    for (const auto& key : keys)
        cache->setObjectForKey(std::make_shared<Note>("value of " + key), key);
    auto reopened = makeCache();
    for (const auto& key : keys) {
        auto found = read(*reopened, key);
        ASSERT_TRUE(found) << key;
        EXPECT_EQ(found->text, "value of " + key);
    }
    // One row for each key means that no two were taken for the same, and that the table still
    // exists.
    EXPECT_EQ(rowCount(), static_cast<int64_t>(keys.size()));
}

TEST_F(ObjectCacheTest, AnUnreadableEntryIsDroppedAndReported) {
    // The last two are valid JSON, so it is Note::decode that turns them away by giving null. They
    // are reported with the same code as text that does not parse.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"not json", "{not json"},
        {"truncated", R"({"text": "cut)"},
        {"trailing bytes", R"({"text": "a"} {"text": "b"})"},
        {"invalid utf-8", "{\"text\": \"\xff\xfe\"}"},
        {"too deep", std::string(300, '[') + std::string(300, ']')},
        {"empty", ""},
        {"foreign", "[1, 2]"},
        {"wrong type", R"({"text": 7})"},
    };
    // This first write also creates the table that writeRawRow() inserts into.
    makeCache()->setObjectForKey(std::make_shared<Note>("fine"), "fine");
    using Reports = std::vector<std::pair<std::string, int64_t>>;
    Reports expected;
    for (const auto& [key, text] : damaged)
        expected.emplace_back(key, platform::kObjectCacheCorruptEntryError);
    // Read one key at a time, and all in one batch around a readable entry.
    for (const bool batch : {false, true}) {
        for (const auto& [key, text] : damaged)
            writeRawRow(key, text);
        // Made after the raw rows were written, with nothing in memory, so each key has to be read
        // from the file.
        auto cache = makeCache();
        if (batch) {
            std::vector<std::string> keys = {"fine"};
            for (const auto& [key, text] : damaged)
                keys.push_back(key);
            // A readable key at both ends shows that the damaged entries between them do not cut
            // the batch short.
            keys.push_back("fine");
            auto objects = cache->objectsForKeys(keys, Note::decode);
            ASSERT_EQ(objects.size(), keys.size());
            EXPECT_EQ(note(objects.front())->text, "fine");
            EXPECT_EQ(objects.back(), objects.front());
            // Starts at 1 and stops before the last place, leaving out the two readable keys.
            for (size_t i = 1; i + 1 < keys.size(); ++i)
                EXPECT_EQ(objects[i], nullptr) << keys[i];
        } else {
            for (const auto& [key, text] : damaged)
                EXPECT_EQ(read(*cache, key), nullptr) << key;
            EXPECT_EQ(read(*cache, "fine")->text, "fine");
        }
        // One report for each damaged key, in the order they were read, for single reads and for
        // the batch alike.
        EXPECT_EQ(takeReports(), expected) << batch;
        // The damaged row was deleted by the first read, so this is an ordinary miss without a
        // report. Of the nine rows only "fine" is left.
        EXPECT_EQ(read(*cache, "not json"), nullptr);
        EXPECT_TRUE(takeReports().empty());
        EXPECT_EQ(rowCount(), 1);
    }
}

TEST_F(ObjectCacheTest, AFileThatIsNoDatabaseIsReplacedByAnEmptyOne) {
    std::ofstream(path) << "this is not a database, just some bytes that fill a page......";
    auto cache = makeCache();
    cache->setObjectForKey(std::make_shared<Note>("a"), "k");
    auto taken = takeReports();
    // One report covers the replacement, and the write that met the bad file is not lost: a new
    // cache reads it from the fresh database.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].second, platform::kObjectCacheStorageError);
    EXPECT_EQ(read(*makeCache(), "k")->text, "a");
}

TEST_F(ObjectCacheTest, ADamagedTableIsMovedAsideOnceAndTheNewFileKeepsLaterWrites) {
    {
        // 200 archives of more than 1,000 bytes make a file of over 200,000 bytes, so the
        // overwriting below stays well inside it. The scope closes the cache before the file is
        // touched.
        auto cache = makeCache();
        for (int i = 0; i < 200; ++i)
            cache->setObjectForKey(std::make_shared<Note>(std::string(1000, 'x')),
                                   "k" + std::to_string(i));
    }
    {
        // The header page stays whole, so the file opens; the table's own pages do not.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites bytes 4096 to 20479, that is 4 * 4096 bytes after the first 4096.
        file.seekp(4096);
        const std::string garbage(4 * 4096, '\xA5');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
        ASSERT_TRUE(file.good());
    }
    ASSERT_TRUE(takeReports().empty());

    auto cache = makeCache();
    // Opening succeeds, so this read is the first to meet the damage. It gives a miss and one
    // storage error, and the old file is kept under a name ending in ".damaged".
    EXPECT_EQ(read(*cache, "k1"), nullptr);
    auto taken = takeReports();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].second, platform::kObjectCacheStorageError);
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".damaged"));
    // The same cache goes on with the new file, and these writes must not bring further reports or
    // another move.
    cache->setObjectForKey(std::make_shared<Note>("after"), "k1");
    cache->setObjectForKey(std::make_shared<Note>("later"), "k2");
    EXPECT_TRUE(takeReports().empty());
    // Closes the cache, so the reads below see what a later start of the program would find.
    cache.reset();

    auto restarted = makeCache();
    ASSERT_TRUE(read(*restarted, "k1"));
    EXPECT_EQ(read(*restarted, "k1")->text, "after");
    EXPECT_EQ(read(*restarted, "k2")->text, "later");
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(ObjectCacheTest, WithoutAUsableFolderTheCacheKeepsToMemory) {
    // The parent folder does not exist, and the last check shows that the cache does not create
    // it.
    path = path.parent_path() / "missing" / "ObjectCache.sqlite";
    auto cache = makeCache();
    auto stored = std::make_shared<Note>("a");
    cache->setObjectForKey(stored, "k");
    EXPECT_EQ(read(*cache, "k"), stored);
    stored.reset();
    // With the last owner gone there is no archive to decode, so the entry is lost rather than
    // read back.
    EXPECT_EQ(read(*cache, "k"), nullptr);
    auto taken = takeReports();
    // How many reports arrive is left open; the test asks for at least one, with a storage error
    // first.
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.front().second, platform::kObjectCacheStorageError);
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

TEST_F(ObjectCacheTest, AsynchronousCallsRunInCallOrder) {
    auto cache = makeCache();
    std::mutex order;
    std::vector<std::string> events;
    std::atomic<bool> done{false};
    auto stored = std::make_shared<Note>("a");
    cache->setObjectsAsync({{"k", stored}}, [&] {
        std::lock_guard lock(order);
        events.push_back("set");
    });
    cache->objectForKeyAsync("k", Note::decode, [&](ObjectCache::Object object) {
        std::lock_guard lock(order);
        // The question mark records a read that gave another instance than the stored one, so the
        // comparison at the end would show it.
        events.push_back(note(object) == stored ? "read" : "read?");
    });
    cache->removeObjectForKeyAsync("k", [&] {
        std::lock_guard lock(order);
        events.push_back("removed");
    });
    cache->objectForKeyAsync("k", Note::decode, [&](ObjectCache::Object object) {
        std::lock_guard lock(order);
        events.push_back(object ? "found" : "gone");
        // Set by the last of the four calls. As they complete in call order, the other three
        // events are in the list by then.
        done = true;
    });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return done.load(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"set", "read", "removed", "gone"}));

    cache->setObjectsAsync({{"k2", std::make_shared<Note>("b")}}, nullptr);
    // A synchronous read made after an asynchronous write must see it, although nothing waited for
    // that write.
    EXPECT_EQ(read(*cache, "k2")->text, "b");
}

// Writes that wait behind other work are written together; each completion still finds its own
// entries in the file, and a call between two writes keeps its place.
TEST_F(ObjectCacheTest, WritesThatWaitTogetherCompleteInOrderOnceInTheFile) {
    auto cache = makeCache();
    platform::Semaphore held;
    platform::Semaphore release;
    // The completion runs on the thread that does the cache's asynchronous work and blocks it
    // there, so the calls made below pile up behind it. Its wait has a time limit, so a failing
    // test does not hang for good.
    cache->objectForKeyAsync("hold", Note::decode, [&](ObjectCache::Object) {
        held.signal();
        release.wait(qvtest::kWaitSeconds);
    });
    // Without this wait the writes could be queued before the blocking call had begun, and the
    // test could not be sure of what it holds up.
    ASSERT_TRUE(held.wait(qvtest::kWaitSeconds));

    std::mutex order;
    std::vector<std::string> events;
    auto record = [&](std::string event) {
        std::lock_guard lock(order);
        events.push_back(std::move(event));
    };
    auto written = [&](std::string event, std::string key) {
        // The file is read inside the completion, so the event records what was on disk at that
        // moment. event and key are copied because the completion runs after this lambda has
        // returned.
        return [&record, this, event, key] { record(event + " " + textOnDisk(key)); };
    };
    cache->setObjectsAsync({{"k", std::make_shared<Note>("1")}}, written("first", "k"));
    cache->setObjectsAsync({{"j", std::make_shared<Note>("2")}, {"k", std::make_shared<Note>("3")}},
                           written("second", "j"));
    cache->setObjectsAsync({{"i", std::make_shared<Note>("4")}}, nullptr);
    cache->objectForKeyAsync("k", Note::decode, [&](ObjectCache::Object object) {
        record("read " + (note(object) ? note(object)->text : std::string("none")));
    });
    cache->removeObjectForKeyAsync("k", nullptr);
    cache->setObjectsAsync({{"k", std::make_shared<Note>("5")}}, written("third", "k"));
    release.signal();

    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        std::lock_guard lock(order);
        // Six calls were queued, and two of them have no completion, so four events are expected.
        return events.size() == 4;
    }));
    // The two writes of "k" may go to the file together, so the first completion may already find
    // "3" instead of "1". The test therefore asks just for some text after the label.
    EXPECT_GT(events[0].size(), std::string("first ").size());
    EXPECT_EQ(events[1], "second " + textOnDisk("j"));
    // The read was queued after the write of "3" and before the removal and the write of "5", so
    // it must see exactly "3".
    EXPECT_EQ(events[2], "read 3");
    EXPECT_EQ(events[3], "third " + textOnDisk("k"));
    EXPECT_EQ(read(*makeCache(), "k")->text, "5");
    EXPECT_EQ(read(*makeCache(), "i")->text, "4");
    EXPECT_TRUE(takeReports().empty());
}

// The owner of an object goes on changing it while the cache writes its archive from a copy
// taken before: the file holds the copy, the memory layer the object.
TEST_F(ObjectCacheTest, AnArchiveIsWrittenFromItsSourceWhileTheObjectChanges) {
    auto cache = makeCache();
    auto live = std::make_shared<Note>("v0");
    std::atomic<int> written{0};
    constexpr int kWrites = 50;
    for (int i = 1; i <= kWrites; ++i) {
        // The object may change while earlier writes are pending, because each archive is made
        // from the copy passed as the entry's third member. That copy is taken on this thread,
        // before the next change.
        live->text = "v" + std::to_string(i);
        cache->setObjectsAsync({{"k", live, std::make_shared<Note>(*live)}}, [&] { ++written; });
    }
    live->text = "changed after the last write";
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return written == kWrites; }));
    // This cache remembers the live object, which holds the text set after the last write. A new
    // cache decodes the file and finds "v50", the copy made for the last write.
    EXPECT_EQ(read(*cache, "k"), live);
    EXPECT_EQ(read(*makeCache(), "k")->text, "v" + std::to_string(kWrites));
}

TEST_F(ObjectCacheTest, RacersForOneKeyAdoptOneInstanceAndKeepAStoredOne) {
    auto cache = makeCache();
    // Sized before the threads start, so each writes its own element and the vector is not moved
    // under them.
    std::vector<ObjectCache::Object> adopted(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < adopted.size(); ++i) {
        threads.emplace_back([&, i] {
            // Each thread offers its own note as the candidate but must take what the call
            // returns, which may be another thread's note.
            adopted[i] = cache->objectForKeyAdopting("new", Note::decode,
                                                     std::make_shared<Note>(std::to_string(i)));
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const auto& object : adopted)
        EXPECT_EQ(object, adopted.front());
    // A plain read finds the adopted instance in memory, since the row count below shows that
    // nothing was stored.
    EXPECT_EQ(read(*cache, "new"), adopted.front());
    EXPECT_EQ(rowCount(), 0) << "adopting writes nothing";

    makeCache()->setObjectForKey(std::make_shared<Note>("kept"), "old");
    std::atomic<bool> done{false};
    ObjectCache::Object found;
    // The key is in the file but not in this cache's memory, so the stored note must be decoded
    // and preferred to the candidate.
    cache->objectForKeyAdoptingAsync("old", Note::decode, std::make_shared<Note>("candidate"),
                                     [&](ObjectCache::Object object) {
                                         // The object is stored before the flag is set. The main
                                         // thread reads found after it has seen the atomic flag,
                                         // so the order of these two lines matters.
                                         found = std::move(object);
                                         done = true;
                                     });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return done.load(); }));
    EXPECT_EQ(note(found)->text, "kept");
}

TEST_F(ObjectCacheTest, ThreadsReadingOneColdKeyShareOneInstance) {
    makeCache()->setObjectForKey(std::make_shared<Note>("a"), "k");
    // A new cache has not decoded "k" yet, so the eight threads can all reach the file for it at
    // once.
    auto cache = makeCache();
    std::vector<std::shared_ptr<Note>> found(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < found.size(); ++i) {
        threads.emplace_back([&, i] {
            // A write of another key by each thread mixes changes into the racing reads.
            cache->setObjectForKey(std::make_shared<Note>(std::to_string(i)), std::to_string(i));
            found[i] = read(*cache, "k");
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Compares pointers: threads that decoded the same archive separately would hold equal but
    // different notes.
    for (const auto& object : found)
        EXPECT_EQ(object, found.front());
    // The row for "k" and one for each of the keys "0" to "7".
    EXPECT_EQ(rowCount(), 9);
}
