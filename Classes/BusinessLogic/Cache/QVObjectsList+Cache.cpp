#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"

#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Cache/QVObjectsList.h"
#include "Platform/Foundation/DispatchQueue.h"

#include <algorithm>
#include <unordered_set>

namespace QVObjectsListCache {

namespace {

// Every change of a list is read, changed and written on this queue, one at a time.
const std::shared_ptr<platform::DispatchQueue>& listQueue() {
    static auto* queue = new std::shared_ptr<platform::DispatchQueue>(
        platform::DispatchQueue::makeSerial("QVObjectsList.queue"));
    return *queue;
}

void onListQueue(const std::function<void()>& block) {
    if (listQueue()->isCurrent()) {
        block();
    } else {
        listQueue()->sync(block);
    }
}

// Runs the work on the list queue, then the completion (if any) on the main queue.
template <class Result>
void async(std::function<Result()> work, std::function<void(Result)> completion) {
    listQueue()->async([work = std::move(work), completion = std::move(completion)] {
        auto result = work();
        if (completion) {
            platform::DispatchQueue::main()->async(
                [completion, result = std::move(result)] { completion(result); });
        }
    });
}

std::string listKey(const std::string& identifier) {
    return QVBaseObjectCache::cacheKeyWithClassUniqueID<QVObjectsList>(identifier);
}

std::shared_ptr<QVObjectsList> storedList(const std::string& identifier) {
    return std::dynamic_pointer_cast<QVObjectsList>(
        QVBaseObjectCache::cachedObjectWithCacheKey(listKey(identifier)));
}

// The stored keys of the list, or none for a list never stored.
std::vector<std::string> storedKeys(const std::string& identifier) {
    auto list = storedList(identifier);
    return list && list->identifiers ? *list->identifiers : std::vector<std::string>();
}

// Stores the members and then a new list object with the keys: the list object read earlier may
// be in other hands, so it is never changed in place.
void store(const std::string& identifier, std::vector<std::string> keys, const Objects& objects) {
    std::vector<std::pair<std::string, std::shared_ptr<QVBaseObject>>> entries;
    entries.reserve(objects.size() + 1);
    for (const auto& object : objects) {
        if (object) entries.emplace_back(QVBaseObjectCache::cacheKey(*object), object);
    }
    auto list = std::make_shared<QVObjectsList>();
    list->uniqueID = identifier;
    list->identifiers = std::move(keys);
    entries.emplace_back(listKey(identifier), std::move(list));
    QVBaseObjectCache::cacheObjects(entries);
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
    onListQueue([&] { store(identifier, cacheKeysForObjects(objects), objects); });
}

void cacheObjectsListWithIdentifierObjectsCompletionBlock(const std::string& identifier,
                                                          Objects objects,
                                                          ObjectsCompletion completion) {
    async<Objects>(
        [identifier, objects = std::move(objects)] {
            cacheObjectsListWithIdentifierObjects(identifier, objects);
            return objects;
        },
        std::move(completion));
}

void addObjectsToListWithIdentifierObjects(const std::string& identifier, const Objects& objects) {
    onListQueue([&] {
        auto keys = storedKeys(identifier);
        const std::unordered_set<std::string> before(keys.begin(), keys.end());
        for (auto& key : cacheKeysForObjects(objects)) {
            if (!before.contains(key)) keys.push_back(std::move(key));
        }
        store(identifier, std::move(keys), objects);
    });
}

void addObjectsToListWithIdentifierObjectsCompletionBlock(const std::string& identifier,
                                                          Objects objects,
                                                          ObjectsCompletion completion) {
    async<Objects>(
        [identifier, objects = std::move(objects)] {
            addObjectsToListWithIdentifierObjects(identifier, objects);
            return objects;
        },
        std::move(completion));
}

bool insertObjectsToListWithIdentifierObjectsAtIndexes(const std::string& identifier,
                                                       const Objects& objects,
                                                       const std::set<size_t>& indexes) {
    bool inserted = false;
    onListQueue([&] {
        auto keys = storedKeys(identifier);
        auto newKeys = cacheKeysForObjects(objects);
        if (newKeys.size() != objects.size() || indexes.size() != objects.size()) return;
        // Indexes ascend, so each one only has to fit the list grown by the ones before it.
        size_t placed = 0;
        for (size_t index : indexes) {
            if (index > keys.size() + placed) return;
            ++placed;
        }
        auto key = newKeys.begin();
        for (size_t index : indexes)
            keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(index), std::move(*key++));
        store(identifier, std::move(keys), objects);
        inserted = true;
    });
    return inserted;
}

void insertObjectsToListWithIdentifierObjectsAtIndexesCompletionBlock(
    const std::string& identifier, Objects objects, std::set<size_t> indexes,
    ObjectsCompletion completion) {
    async<Objects>(
        [identifier, objects = std::move(objects), indexes = std::move(indexes)] {
            insertObjectsToListWithIdentifierObjectsAtIndexes(identifier, objects, indexes);
            return objects;
        },
        std::move(completion));
}

void removeObjectFromListWithIdentifierObject(const std::string& identifier,
                                              const std::shared_ptr<QVBaseObject>& object) {
    if (!object) return;
    onListQueue([&] {
        auto keys = storedKeys(identifier);
        std::erase(keys, QVBaseObjectCache::cacheKey(*object));
        store(identifier, std::move(keys), {});
    });
}

void removeObjectFromListWithIdentifierObjectCompletionBlock(
    const std::string& identifier, std::shared_ptr<QVBaseObject> object,
    std::function<void(std::shared_ptr<QVBaseObject>)> completion) {
    async<std::shared_ptr<QVBaseObject>>(
        [identifier, object = std::move(object)] {
            removeObjectFromListWithIdentifierObject(identifier, object);
            return object;
        },
        std::move(completion));
}

std::optional<Objects> cachedObjectsForObjectsListWithIdentifier(const std::string& identifier) {
    auto list = storedList(identifier);
    if (!list) return std::nullopt;
    Objects objects;
    if (!list->identifiers) return objects;
    for (auto& object : QVBaseObjectCache::cachedObjectsWithCacheKeys(*list->identifiers)) {
        if (object) objects.push_back(std::move(object));
    }
    return objects;
}

void cachedObjectsForObjectsListWithIdentifierCompletionBlock(
    const std::string& identifier, std::function<void(std::optional<Objects>)> completion) {
    async<std::optional<Objects>>(
        [identifier] { return cachedObjectsForObjectsListWithIdentifier(identifier); },
        std::move(completion));
}

} // namespace QVObjectsListCache
