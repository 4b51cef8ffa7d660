#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"

#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Cache/QVStoredObjectsList.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/Storage/ObjectCacheArchive.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace QVObjectsListCache {

namespace {

// The members of a change, prepared on the main queue: each live object with its key and, for a
// change that leaves the main queue, its archive as it is at the call.
using Members = platform::ObjectCache::Entries;

// Every change of a list is read, changed and written on this queue, one at a time.
const std::shared_ptr<platform::DispatchQueue>& listQueue() {
    static auto* queue = new std::shared_ptr<platform::DispatchQueue>(
        platform::DispatchQueue::makeSerial("QVObjectsList.queue"));
    return *queue;
}

void closeBatch();

// Runs the work on the list queue, then the completion (if any) on the main queue.
void onListQueueThenMain(std::function<void()> work, std::function<void()> completion) {
    closeBatch();
    listQueue()->async([work = std::move(work), completion = std::move(completion)] {
        work();
        if (completion) platform::DispatchQueue::main()->async(completion);
    });
}

// Runs the work on the list queue and waits for it.
void onListQueueAndWait(const std::function<void()>& work) {
    closeBatch();
    listQueue()->sync(work);
}

Members members(const Objects& objects, bool withArchives) {
    Members prepared;
    prepared.reserve(objects.size());
    for (const auto& object : objects) {
        if (object) prepared.push_back({QVBaseObjectCache::cacheKey(*object), object, nullptr});
    }
    if (!withArchives) return prepared;
    std::vector<const platform::ObjectCacheCoding*> sources;
    sources.reserve(prepared.size());
    for (const auto& member : prepared)
        sources.push_back(member.object.get());
    auto archives = platform::ObjectCacheArchive::ofEach(sources);
    for (size_t index = 0; index < prepared.size(); ++index)
        prepared[index].archiveSource = std::move(archives[index]);
    return prepared;
}

std::vector<std::string> keysOf(const Members& members) {
    std::vector<std::string> keys;
    keys.reserve(members.size());
    for (const auto& member : members)
        keys.push_back(member.key);
    return keys;
}

platform::ObjectCache::Object decode(platform::JSONView archive) {
    return BaseObject::objectWithArchive(archive);
}

// Lists changed or read lately, so a change need not read the whole list again: each is checked
// against the stored head before use, so a list replaced or removed elsewhere is read anew.
constexpr size_t kRecentListsLimit = 8;

struct RecentList {
    std::shared_ptr<QVStoredObjectsList> list;
    uint64_t lastUse = 0;
};

std::unordered_map<std::string, RecentList>& recentLists() {
    QV_ASSERT_ON_QUEUE(listQueue());
    static auto* lists = new std::unordered_map<std::string, RecentList>();
    return *lists;
}

void keepRecent(const std::string& identifier, std::shared_ptr<QVStoredObjectsList> list) {
    static uint64_t uses = 0;
    auto& recent = recentLists();
    recent[identifier] = {std::move(list), ++uses};
    if (recent.size() <= kRecentListsLimit) return;
    recent.erase(std::min_element(recent.begin(), recent.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    }));
}

// The list as stored, or none for a list never stored.
std::shared_ptr<QVStoredObjectsList> storedList(const std::string& identifier) {
    auto& recent = recentLists();
    if (auto found = recent.find(identifier);
        found != recent.end() && found->second.list->isCurrent()) {
        keepRecent(identifier, found->second.list);
        return found->second.list;
    }
    auto list = QVStoredObjectsList::read(identifier);
    if (list) {
        keepRecent(identifier, list);
    } else {
        recent.erase(identifier);
    }
    return list;
}

using EntryViews = std::vector<platform::ObjectCache::EntryView>;

// Stores the members with the entries of the changed list, in one write.
void store(const std::string& identifier, std::shared_ptr<QVStoredObjectsList> list,
           EntryViews members, const platform::ObjectCache::Entries& listEntries) {
    members.reserve(members.size() + listEntries.size());
    for (const auto& entry : listEntries)
        members.push_back(platform::ObjectCache::EntryView::of(entry));
    platform::ObjectCache::shared()->setObjects(members);
    keepRecent(identifier, std::move(list));
}

void store(const std::string& identifier, std::shared_ptr<QVStoredObjectsList> list,
           const Members& members, const platform::ObjectCache::Entries& listEntries) {
    EntryViews views;
    views.reserve(members.size() + listEntries.size());
    for (const auto& member : members)
        views.push_back(platform::ObjectCache::EntryView::of(member));
    store(identifier, std::move(list), std::move(views), listEntries);
}

// The objects of a synchronous change under their keys, which the caller keeps for the write:
// the keys a list holds serve as its members' keys too, with no copy of each.
EntryViews memberViews(const Objects& objects, const std::vector<std::string>& keys) {
    EntryViews views;
    // With room for the list's own entries, which store() adds.
    views.reserve(keys.size() + 2);
    auto key = keys.begin();
    for (const auto& object : objects) {
        if (object) views.push_back({*key++, object.get(), object});
    }
    return views;
}

std::shared_ptr<QVStoredObjectsList> storedOrNewList(const std::string& identifier) {
    auto list = storedList(identifier);
    return list ? list : std::make_shared<QVStoredObjectsList>(identifier);
}

// The changes, each on the list queue.

void replace(const std::string& identifier, Members members, std::vector<std::string> keys) {
    auto list = std::make_shared<QVStoredObjectsList>(identifier);
    auto entries = list->replace(std::move(keys));
    store(identifier, std::move(list), std::move(members), entries);
}

void append(const std::string& identifier, Members members, const std::vector<std::string>& keys) {
    auto list = storedOrNewList(identifier);
    auto entries = list->append(keys);
    store(identifier, std::move(list), std::move(members), entries);
}

// The synchronous changes, whose objects stay with the caller until they are written.

void replaceWithObjects(const std::string& identifier, const Objects& objects) {
    auto list = std::make_shared<QVStoredObjectsList>(identifier);
    auto entries = list->replace(cacheKeysForObjects(objects));
    auto members = memberViews(objects, list->keys());
    store(identifier, std::move(list), std::move(members), entries);
}

void appendObjects(const std::string& identifier, const Objects& objects) {
    const auto keys = cacheKeysForObjects(objects);
    auto list = storedOrNewList(identifier);
    auto entries = list->append(keys);
    store(identifier, std::move(list), memberViews(objects, keys), entries);
}

// Asynchronous replaces or appends of one list that wait behind the list queue's earlier work
// go out as one change: a burst of live chat messages then costs one write of the list and its
// new members, not one write each. Any other call on the lists closes the open batch first, so
// changes still reach the cache in call order.
struct Batch {
    enum class Kind { Replace, Append };
    Kind kind;
    std::string identifier;
    Members members;
    // A replace's list, or the keys to append, in order.
    std::vector<std::string> keys;
    std::vector<std::function<void()>> completions;
    // An append batch's keys, to tell which a later append of it already added.
    std::unordered_set<std::string> appended;
};

std::mutex& batchMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

// The batch still open for more changes; guarded by batchMutex().
std::shared_ptr<Batch>& openBatch() {
    static auto* batch = new std::shared_ptr<Batch>();
    return *batch;
}

void closeBatch() {
    std::lock_guard lock(batchMutex());
    openBatch().reset();
}

void runBatch(const std::shared_ptr<Batch>& batch) {
    {
        std::lock_guard lock(batchMutex());
        if (openBatch() == batch) openBatch().reset();
    }
    if (batch->kind == Batch::Kind::Replace) {
        replace(batch->identifier, std::move(batch->members), std::move(batch->keys));
    } else {
        append(batch->identifier, std::move(batch->members), batch->keys);
    }
    if (batch->completions.empty()) return;
    platform::DispatchQueue::main()->async([completions = std::move(batch->completions)] {
        for (const auto& completion : completions)
            completion();
    });
}

void batched(Batch::Kind kind, const std::string& identifier, Members members,
             std::function<void()> completion) {
    auto keys = keysOf(members);
    std::lock_guard lock(batchMutex());
    auto& open = openBatch();
    if (open && open->kind == kind && open->identifier == identifier) {
        open->members.insert(open->members.end(), std::make_move_iterator(members.begin()),
                             std::make_move_iterator(members.end()));
        if (kind == Batch::Kind::Replace) {
            open->keys = std::move(keys);
        } else {
            // A key an earlier append of the batch added is one the list holds by now.
            std::erase_if(keys, [&](const auto& key) { return open->appended.contains(key); });
            open->appended.insert(keys.begin(), keys.end());
            open->keys.insert(open->keys.end(), keys.begin(), keys.end());
        }
        if (completion) open->completions.push_back(std::move(completion));
        return;
    }
    open = std::make_shared<Batch>(Batch{kind, identifier, std::move(members), keys, {}, {}});
    if (kind == Batch::Kind::Append) open->appended.insert(keys.begin(), keys.end());
    if (completion) open->completions.push_back(std::move(completion));
    listQueue()->async([batch = open] { runBatch(batch); });
}

bool insert(const std::string& identifier, Members members, size_t objectCount,
            const std::set<size_t>& indexes) {
    auto list = storedOrNewList(identifier);
    auto keys = list->keys();
    if (members.size() != objectCount || indexes.size() != objectCount) return false;
    // Indexes ascend, so each one only has to fit the list grown by the ones before it.
    size_t placed = 0;
    for (size_t index : indexes) {
        if (index > keys.size() + placed) return false;
        ++placed;
    }
    auto member = members.begin();
    for (size_t index : indexes)
        keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(index), (member++)->key);
    auto entries = list->replace(std::move(keys));
    store(identifier, std::move(list), std::move(members), entries);
    return true;
}

void remove(const std::string& identifier, const std::string& key) {
    auto list = storedOrNewList(identifier);
    auto keys = list->keys();
    std::erase(keys, key);
    auto entries = list->replace(std::move(keys));
    store(identifier, std::move(list), EntryViews(), entries);
}

std::optional<Objects> resolve(const std::string& identifier) {
    auto list = storedList(identifier);
    if (!list) return std::nullopt;
    Objects objects;
    objects.reserve(list->keys().size());
    // Members come in runs of one class: once a class is known to be a server object, the rest
    // of its run are cast down without a search of the class tree.
    const std::type_info* memberClass = nullptr;
    for (auto& object : platform::ObjectCache::shared()->objectsForKeys(list->keys(), decode)) {
        auto* stored = object.get();
        if (!stored) continue;
        const auto& objectClass = typeid(*stored);
        if (&objectClass != memberClass) {
            if (!dynamic_cast<QVBaseObject*>(stored)) continue;
            memberClass = &objectClass;
        }
        auto* member = static_cast<QVBaseObject*>(static_cast<BaseObject*>(stored));
        objects.emplace_back(std::move(object), member);
    }
    return objects;
}

} // namespace

std::vector<std::string> cacheKeysForObjects(const Objects& objects) {
    std::vector<std::string> keys;
    keys.reserve(objects.size());
    for (const auto& object : objects) {
        if (object) keys.push_back(QVBaseObjectCache::cacheKey(*object));
    }
    return keys;
}

void cacheObjectsListWithIdentifierObjects(const std::string& identifier, const Objects& objects) {
    QV_ASSERT_MAIN_THREAD();
    onListQueueAndWait([&] { replaceWithObjects(identifier, objects); });
}

void cacheObjectsListWithIdentifierObjectsCompletionBlock(const std::string& identifier,
                                                          Objects objects,
                                                          ObjectsCompletion completion) {
    QV_ASSERT_MAIN_THREAD();
    auto prepared = members(objects, true);
    batched(Batch::Kind::Replace, identifier, std::move(prepared),
            completion ? [objects = std::move(objects),
                          completion = std::move(completion)] { completion(objects); }
                       : std::function<void()>());
}

void addObjectsToListWithIdentifierObjects(const std::string& identifier, const Objects& objects) {
    QV_ASSERT_MAIN_THREAD();
    onListQueueAndWait([&] { appendObjects(identifier, objects); });
}

void addObjectsToListWithIdentifierObjectsCompletionBlock(const std::string& identifier,
                                                          Objects objects,
                                                          ObjectsCompletion completion) {
    QV_ASSERT_MAIN_THREAD();
    auto prepared = members(objects, true);
    batched(Batch::Kind::Append, identifier, std::move(prepared),
            completion ? [objects = std::move(objects),
                          completion = std::move(completion)] { completion(objects); }
                       : std::function<void()>());
}

bool insertObjectsToListWithIdentifierObjectsAtIndexes(const std::string& identifier,
                                                       const Objects& objects,
                                                       const std::set<size_t>& indexes) {
    QV_ASSERT_MAIN_THREAD();
    bool inserted = false;
    onListQueueAndWait(
        [&] { inserted = insert(identifier, members(objects, false), objects.size(), indexes); });
    return inserted;
}

void insertObjectsToListWithIdentifierObjectsAtIndexesCompletionBlock(
    const std::string& identifier, Objects objects, std::set<size_t> indexes,
    ObjectsCompletion completion) {
    QV_ASSERT_MAIN_THREAD();
    auto prepared = members(objects, true);
    const size_t count = objects.size();
    onListQueueThenMain(
        [identifier, prepared = std::move(prepared), count, indexes = std::move(indexes)] {
            insert(identifier, prepared, count, indexes);
        },
        [objects = std::move(objects), completion = std::move(completion)] {
            if (completion) completion(objects);
        });
}

void removeObjectFromListWithIdentifierObject(const std::string& identifier,
                                              const std::shared_ptr<QVBaseObject>& object) {
    QV_ASSERT_MAIN_THREAD();
    if (!object) return;
    onListQueueAndWait([&] { remove(identifier, QVBaseObjectCache::cacheKey(*object)); });
}

void removeObjectFromListWithIdentifierObjectCompletionBlock(
    const std::string& identifier, std::shared_ptr<QVBaseObject> object,
    std::function<void(std::shared_ptr<QVBaseObject>)> completion) {
    QV_ASSERT_MAIN_THREAD();
    auto key = object ? std::optional(QVBaseObjectCache::cacheKey(*object)) : std::nullopt;
    onListQueueThenMain(
        [identifier, key] {
            if (key) remove(identifier, *key);
        },
        [object = std::move(object), completion = std::move(completion)] {
            if (completion) completion(object);
        });
}

std::optional<Objects> cachedObjectsForObjectsListWithIdentifier(const std::string& identifier) {
    QV_ASSERT_MAIN_THREAD();
    std::optional<Objects> objects;
    onListQueueAndWait([&] { objects = resolve(identifier); });
    return objects;
}

void cachedObjectsForObjectsListWithIdentifierCompletionBlock(
    const std::string& identifier, std::function<void(std::optional<Objects>)> completion) {
    auto result = std::make_shared<std::optional<Objects>>();
    onListQueueThenMain([identifier, result] { *result = resolve(identifier); },
                        [result, completion = std::move(completion)] {
                            if (completion) completion(std::move(*result));
                        });
}

} // namespace QVObjectsListCache
