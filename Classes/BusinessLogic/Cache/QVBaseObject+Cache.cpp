/*
 * Stores and looks up model objects in the shared object cache, keyed by class name and
 * identifier, and casts what the cache returns back to QVBaseObject. Building from JSON goes
 * through make, fill, lookup under the resulting key, merge and store. The asynchronous form does
 * the first steps on a global queue and moves to the main queue for the merge, since that changes
 * an instance others may be holding.
 */
#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/Storage/ObjectCacheArchive.h"

#include <typeinfo>

namespace QVBaseObjectCache {

namespace {

platform::ObjectCache::Object decode(platform::JSONView archive) {
    return BaseObject::objectWithArchive(archive);
}

std::shared_ptr<QVBaseObject> serverObject(platform::ObjectCache::Object object) {
    // An object of another type comes back as null, just as a null one does, so callers have a
    // single case to check.
    return std::dynamic_pointer_cast<QVBaseObject>(std::move(object));
}

void completeOnMain(const ObjectCompletion& completion, std::shared_ptr<QVBaseObject> object) {
    if (!completion) return;
    // Queued even when the caller is already on the main queue, so the completion doesn't run
    // inside the call that was given it.
    platform::DispatchQueue::main()->async(
        [completion, object = std::move(object)] { completion(object); });
}

// What the cache's queue stores for a live object while the main queue goes on changing it.
platform::ObjectCache::Entry entryWithArchive(const std::shared_ptr<QVBaseObject>& object) {
    return {cacheKey(*object), object, platform::ObjectCacheArchive::of(*object)};
}

// The object to store for JSON `made` was built from: the key's instance, filled from the same
// JSON, when it is of the same class; `made` otherwise. On the main queue, where the instance is
// held.
std::shared_ptr<QVBaseObject> merged(const std::shared_ptr<QVBaseObject>& made,
                                     platform::ObjectCache::Object held,
                                     const nlohmann::json& properties) {
    auto instance = serverObject(std::move(held));
    // The adopting lookups are given `made` and may hand that same object back; it has been filled
    // already, so there is nothing to merge.
    if (!instance || instance == made) return made;
    const QVBaseObject& kept = *instance;
    const QVBaseObject& fresh = *made;
    // typeid on these references gives the dynamic types, which must match exactly: a stored
    // base-class instance is not filled in place of a new subclass object.
    if (typeid(kept) != typeid(fresh)) return made;
    // Filled in place, so whoever already holds the instance sees the new values without fetching
    // it again.
    instance->fillWithProperties(properties);
    return instance;
}

} // namespace

std::string cacheKeyWithClassUniqueID(const std::string& className,
                                      const std::optional<std::string>& uniqueID) {
    // An empty identifier counts as none, so objects of one class without identifiers share a
    // single key and replace one another.
    if (!uniqueID || uniqueID->empty()) return className;
    // Built in place, without a temporary: a list of hundreds of members makes a key for each.
    std::string key;
    // The 1 is for the underscore: "Member" and "42" need 6 + 1 + 2 = 9 characters for
    // "Member_42".
    key.reserve(className.size() + 1 + uniqueID->size());
    key.append(className).append(1, '_').append(*uniqueID);
    return key;
}

std::string cacheKey(const QVBaseObject& object) {
    return cacheKeyWithClassUniqueID(object.className(), object.cacheUniqueID());
}

std::shared_ptr<QVBaseObject> cachedObjectWithCacheKey(const std::string& key) {
    QV_ASSERT_MAIN_THREAD();
    return serverObject(platform::ObjectCache::shared()->objectForKey(key, decode));
}

void cachedObjectWithCacheKeyCompletionBlock(const std::string& key, ObjectCompletion completion) {
    platform::ObjectCache::shared()->objectForKeyAsync(
        key, decode, [completion = std::move(completion)](auto object) {
            completeOnMain(completion, serverObject(std::move(object)));
        });
}

std::vector<std::shared_ptr<QVBaseObject>>
cachedObjectsWithCacheKeys(const std::vector<std::string>& keys) {
    QV_ASSERT_MAIN_THREAD();
    std::vector<std::shared_ptr<QVBaseObject>> objects;
    objects.reserve(keys.size());
    // An object that fails the cast is added as null, not skipped, so those after it keep their
    // positions.
    for (auto& object : platform::ObjectCache::shared()->objectsForKeys(keys, decode))
        objects.push_back(serverObject(std::move(object)));
    return objects;
}

void cacheObject(const std::shared_ptr<QVBaseObject>& object) {
    QV_ASSERT_MAIN_THREAD();
    if (!object) return;
    platform::ObjectCache::shared()->setObjectForKey(object, cacheKey(*object));
}

void cacheObjectWithCompletionBlock(const std::shared_ptr<QVBaseObject>& object,
                                    ObjectCompletion completion) {
    QV_ASSERT_MAIN_THREAD();
    if (!object) {
        // Nothing is stored for a null object, but the completion still runs, with null, so a
        // caller waiting on it can go on.
        completeOnMain(completion, nullptr);
        return;
    }
    // The capture keeps the object alive until the store has finished and passes that same
    // instance to the completion.
    platform::ObjectCache::shared()->setObjectsAsync(
        {entryWithArchive(object)},
        [object, completion = std::move(completion)] { completeOnMain(completion, object); });
}

void removeFromCache(const QVBaseObject& object) {
    QV_ASSERT_MAIN_THREAD();
    platform::ObjectCache::shared()->removeObjectForKey(cacheKey(object));
}

void removeFromCacheWithCompletionBlock(const QVBaseObject& object,
                                        std::function<void()> completion) {
    QV_ASSERT_MAIN_THREAD();
    platform::ObjectCache::shared()->removeObjectForKeyAsync(
        cacheKey(object), [completion = std::move(completion)] {
            // Checked first because an empty std::function would throw std::bad_function_call once
            // the queue ran it.
            if (completion) platform::DispatchQueue::main()->async(completion);
        });
}

std::shared_ptr<QVBaseObject>
cacheObjectWithPropertiesOfClass(const std::function<std::shared_ptr<QVBaseObject>()>& make,
                                 const nlohmann::json& properties) {
    QV_ASSERT_MAIN_THREAD();
    auto made = make();
    // The key is read from the object itself, so the properties have to be in place before the
    // lookup below.
    made->fillWithProperties(properties);
    auto held =
        platform::ObjectCache::shared()->objectForKeyAdopting(cacheKey(*made), decode, made);
    auto object = merged(made, std::move(held), properties);
    // Stored again even when the held instance was kept, because the merge has just changed its
    // contents.
    cacheObject(object);
    return object;
}

void cacheObjectWithPropertiesOfClassCompletionBlock(
    std::function<std::shared_ptr<QVBaseObject>()> make, const nlohmann::json& properties,
    ObjectCompletion completion) {
    // Built and looked up off the main queue; merged and stored from it. Until the new object is
    // stored, the cache holds it as the key's instance, so a second store of the key merges into
    // it instead of making another.
    platform::DispatchQueue::global(platform::QueuePriority::High)
        ->async([make = std::move(make), properties, completion = std::move(completion)]() mutable {
            auto made = make();
            made->fillWithProperties(properties);
            const auto key = cacheKey(*made);
            platform::ObjectCache::shared()->objectForKeyAdoptingAsync(
                key, decode, made,
                [made, properties = std::move(properties),
                 completion = std::move(completion)](auto held) mutable {
                    platform::DispatchQueue::main()->async([made = std::move(made),
                                                            held = std::move(held),
                                                            properties = std::move(properties),
                                                            completion = std::move(completion)] {
                        // The merge runs first, and the store takes its archive within the same
                        // main queue block, so no other work on that queue can change the object
                        // between the two.
                        cacheObjectWithCompletionBlock(merged(made, held, properties), completion);
                    });
                });
        });
}

} // namespace QVBaseObjectCache
