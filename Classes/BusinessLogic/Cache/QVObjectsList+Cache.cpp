#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"

#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Cache/QVObjectsList.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Storage/ObjectCache.h"

#include <algorithm>
#include <unordered_set>

namespace QVObjectsListCache {

namespace {

// The members of a change, prepared on the main queue: each live object with its key and, for a
// change that leaves the main queue, a copy its archive is written from.
using Members = platform::ObjectCache::Entries;

// Every change of a list is read, changed and written on this queue, one at a time.
const std::shared_ptr<platform::DispatchQueue>& listQueue() {
    static auto* queue = new std::shared_ptr<platform::DispatchQueue>(
        platform::DispatchQueue::makeSerial("QVObjectsList.queue"));
    return *queue;
}

// Runs the work on the list queue, then the completion (if any) on the main queue.
void onListQueueThenMain(std::function<void()> work, std::function<void()> completion) {
    listQueue()->async([work = std::move(work), completion = std::move(completion)] {
        work();
        if (completion) platform::DispatchQueue::main()->async(completion);
    });
}

Members members(const Objects& objects, bool withCopies) {
    Members prepared;
    // With room for the list's own entry, which store() adds.
    prepared.reserve(objects.size() + 1);
    for (const auto& object : objects) {
        if (!object) continue;
        prepared.push_back(
            {QVBaseObjectCache::cacheKey(*object), object, withCopies ? object->copy() : nullptr});
    }
    return prepared;
}

std::vector<std::string> keysOf(const Members& members) {
    std::vector<std::string> keys;
    keys.reserve(members.size());
    for (const auto& member : members)
        keys.push_back(member.key);
    return keys;
}

std::string listKey(const std::string& identifier) {
    return QVBaseObjectCache::cacheKeyWithClassUniqueID<QVObjectsList>(identifier);
}

platform::ObjectCache::Object decode(platform::JSONView archive) {
    return BaseObject::objectWithArchive(archive);
}

// A stored list object is never changed (a change stores a new one), so any queue may read it.
std::shared_ptr<QVObjectsList> storedList(const std::string& identifier) {
    return std::dynamic_pointer_cast<QVObjectsList>(
        platform::ObjectCache::shared()->objectForKey(listKey(identifier), decode));
}

// The stored keys of the list, or none for a list never stored.
std::vector<std::string> storedKeys(const std::string& identifier) {
    auto list = storedList(identifier);
    return list && list->identifiers ? *list->identifiers : std::vector<std::string>();
}

// Stores the members and then a new list object with the keys: the list object read earlier may
// be in other hands, so it is never changed in place.
void store(const std::string& identifier, std::vector<std::string> keys, Members members) {
    auto list = std::make_shared<QVObjectsList>();
    list->uniqueID = identifier;
    list->identifiers = std::move(keys);
    members.push_back({listKey(identifier), std::move(list)});
    platform::ObjectCache::shared()->setObjects(members);
}

// The changes, each on the list queue.

void replace(const std::string& identifier, Members members) {
    auto keys = keysOf(members);
    store(identifier, std::move(keys), std::move(members));
}

void append(const std::string& identifier, Members members) {
    auto keys = storedKeys(identifier);
    const std::unordered_set<std::string> before(keys.begin(), keys.end());
    for (const auto& member : members) {
        if (!before.contains(member.key)) keys.push_back(member.key);
    }
    store(identifier, std::move(keys), std::move(members));
}

bool insert(const std::string& identifier, Members members, size_t objectCount,
            const std::set<size_t>& indexes) {
    auto keys = storedKeys(identifier);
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
    store(identifier, std::move(keys), std::move(members));
    return true;
}

void remove(const std::string& identifier, const std::string& key) {
    auto keys = storedKeys(identifier);
    std::erase(keys, key);
    store(identifier, std::move(keys), {});
}

std::optional<Objects> resolve(const std::string& identifier) {
    auto list = storedList(identifier);
    if (!list) return std::nullopt;
    Objects objects;
    if (!list->identifiers) return objects;
    for (auto& object :
         platform::ObjectCache::shared()->objectsForKeys(*list->identifiers, decode)) {
        if (auto member = std::dynamic_pointer_cast<QVBaseObject>(std::move(object)))
            objects.push_back(std::move(member));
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
    listQueue()->sync([&] { replace(identifier, members(objects, false)); });
}

void cacheObjectsListWithIdentifierObjectsCompletionBlock(const std::string& identifier,
                                                          Objects objects,
                                                          ObjectsCompletion completion) {
    QV_ASSERT_MAIN_THREAD();
    auto prepared = members(objects, true);
    onListQueueThenMain(
        [identifier, prepared = std::move(prepared)] { replace(identifier, prepared); },
        [objects = std::move(objects), completion = std::move(completion)] {
            if (completion) completion(objects);
        });
}

void addObjectsToListWithIdentifierObjects(const std::string& identifier, const Objects& objects) {
    QV_ASSERT_MAIN_THREAD();
    listQueue()->sync([&] { append(identifier, members(objects, false)); });
}

void addObjectsToListWithIdentifierObjectsCompletionBlock(const std::string& identifier,
                                                          Objects objects,
                                                          ObjectsCompletion completion) {
    QV_ASSERT_MAIN_THREAD();
    auto prepared = members(objects, true);
    onListQueueThenMain(
        [identifier, prepared = std::move(prepared)] { append(identifier, prepared); },
        [objects = std::move(objects), completion = std::move(completion)] {
            if (completion) completion(objects);
        });
}

bool insertObjectsToListWithIdentifierObjectsAtIndexes(const std::string& identifier,
                                                       const Objects& objects,
                                                       const std::set<size_t>& indexes) {
    QV_ASSERT_MAIN_THREAD();
    bool inserted = false;
    listQueue()->sync(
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
    listQueue()->sync([&] { remove(identifier, QVBaseObjectCache::cacheKey(*object)); });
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
    listQueue()->sync([&] { objects = resolve(identifier); });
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
