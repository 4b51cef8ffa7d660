#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Storage/ObjectCache.h"

#include <nlohmann/json.hpp>

#include <typeinfo>

namespace QVBaseObjectCache {

namespace {

platform::ObjectCache::Object decode(const nlohmann::json& archive) {
    return BaseObject::objectWithArchive(archive);
}

std::shared_ptr<QVBaseObject> serverObject(platform::ObjectCache::Object object) {
    return std::dynamic_pointer_cast<QVBaseObject>(std::move(object));
}

// Hands the completion to the main queue.
ObjectCompletion onMain(ObjectCompletion completion) {
    return [completion = std::move(completion)](std::shared_ptr<QVBaseObject> object) {
        if (!completion) return;
        platform::DispatchQueue::main()->async(
            [completion, object = std::move(object)] { completion(object); });
    };
}

std::shared_ptr<QVBaseObject>
objectToStore(const std::function<std::shared_ptr<QVBaseObject>()>& make,
              const nlohmann::json& properties) {
    auto object = make();
    object->fillWithProperties(properties);
    auto stored = cachedObjectWithCacheKey(cacheKey(*object));
    if (!stored || typeid(*stored) != typeid(*object)) return object;
    stored->fillWithProperties(properties);
    return stored;
}

} // namespace

std::string cacheKeyWithClassUniqueID(const std::string& className,
                                      const std::optional<std::string>& uniqueID) {
    if (!uniqueID || uniqueID->empty()) return className;
    return className + "_" + *uniqueID;
}

std::string cacheKey(const QVBaseObject& object) {
    return cacheKeyWithClassUniqueID(object.className(), object.cacheUniqueID());
}

std::shared_ptr<QVBaseObject> cachedObjectWithCacheKey(const std::string& key) {
    return serverObject(platform::ObjectCache::shared()->objectForKey(key, decode));
}

void cachedObjectWithCacheKeyCompletionBlock(const std::string& key, ObjectCompletion completion) {
    platform::ObjectCache::shared()->objectForKeyAsync(
        key, decode, [completion = onMain(std::move(completion))](auto object) {
            completion(serverObject(std::move(object)));
        });
}

std::vector<std::shared_ptr<QVBaseObject>>
cachedObjectsWithCacheKeys(const std::vector<std::string>& keys) {
    std::vector<std::shared_ptr<QVBaseObject>> objects;
    objects.reserve(keys.size());
    for (auto& object : platform::ObjectCache::shared()->objectsForKeys(keys, decode))
        objects.push_back(serverObject(std::move(object)));
    return objects;
}

void cacheObject(const std::shared_ptr<QVBaseObject>& object) {
    if (!object) return;
    platform::ObjectCache::shared()->setObjectForKey(object, cacheKey(*object));
}

void cacheObjectWithCompletionBlock(const std::shared_ptr<QVBaseObject>& object,
                                    ObjectCompletion completion) {
    auto onMainCompletion = onMain(std::move(completion));
    if (!object) {
        onMainCompletion(nullptr);
        return;
    }
    platform::ObjectCache::shared()->setObjectForKeyAsync(
        object, cacheKey(*object),
        [onMainCompletion](auto stored) { onMainCompletion(serverObject(std::move(stored))); });
}

void cacheObjects(
    const std::vector<std::pair<std::string, std::shared_ptr<QVBaseObject>>>& entries) {
    platform::ObjectCache::Entries cached(entries.begin(), entries.end());
    platform::ObjectCache::shared()->setObjects(cached);
}

void removeFromCache(const QVBaseObject& object) {
    platform::ObjectCache::shared()->removeObjectForKey(cacheKey(object));
}

void removeFromCacheWithCompletionBlock(const QVBaseObject& object,
                                        std::function<void()> completion) {
    platform::ObjectCache::shared()->removeObjectForKeyAsync(
        cacheKey(object), [completion = std::move(completion)] {
            if (completion) platform::DispatchQueue::main()->async(completion);
        });
}

std::shared_ptr<QVBaseObject>
cacheObjectWithPropertiesOfClass(const std::function<std::shared_ptr<QVBaseObject>()>& make,
                                 const nlohmann::json& properties) {
    auto object = objectToStore(make, properties);
    cacheObject(object);
    return object;
}

void cacheObjectWithPropertiesOfClassCompletionBlock(
    std::function<std::shared_ptr<QVBaseObject>()> make, const nlohmann::json& properties,
    ObjectCompletion completion) {
    platform::DispatchQueue::global(platform::QueuePriority::High)
        ->async([make = std::move(make), properties, completion = std::move(completion)] {
            cacheObjectWithCompletionBlock(objectToStore(make, properties), completion);
        });
}

} // namespace QVBaseObjectCache
