#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Single server objects in the shared object cache, under keys made of class and identifier.
// Completions of the asynchronous forms run on the main queue; every completion is optional.
// The objects handed in and out are live: every call that takes or returns one is made on the
// main queue (see the BusinessLogic README); the synchronous forms do all their work there.
namespace QVBaseObjectCache {

using ObjectCompletion = std::function<void(std::shared_ptr<QVBaseObject>)>;

// "<class name>_<identifier>", or the class name alone when there is no identifier.
std::string cacheKeyWithClassUniqueID(const std::string& className,
                                      const std::optional<std::string>& uniqueID);
template <class T>
std::string cacheKeyWithClassUniqueID(const std::optional<std::string>& uniqueID) {
    return cacheKeyWithClassUniqueID(BaseObject::classNameOf<T>(), uniqueID);
}
// The key of the object's own class and its cacheUniqueID.
std::string cacheKey(const QVBaseObject& object);

std::shared_ptr<QVBaseObject> cachedObjectWithCacheKey(const std::string& key);
void cachedObjectWithCacheKeyCompletionBlock(const std::string& key, ObjectCompletion completion);
// One object per key, in order; nullptr where none is stored.
std::vector<std::shared_ptr<QVBaseObject>>
cachedObjectsWithCacheKeys(const std::vector<std::string>& keys);

void cacheObject(const std::shared_ptr<QVBaseObject>& object);
// The archive is taken at the call and stored off the main queue.
void cacheObjectWithCompletionBlock(const std::shared_ptr<QVBaseObject>& object,
                                    ObjectCompletion completion);

void removeFromCache(const QVBaseObject& object);
void removeFromCacheWithCompletionBlock(const QVBaseObject& object,
                                        std::function<void()> completion);

// Builds an object from the JSON object with `make`; when an object of the same class is stored
// under its key, that object is filled from the JSON (merging) and stored again instead.
// Returns the object now stored.
std::shared_ptr<QVBaseObject>
cacheObjectWithPropertiesOfClass(const std::function<std::shared_ptr<QVBaseObject>()>& make,
                                 const nlohmann::json& properties);
// From any queue: builds off the main queue, merges into the stored object on it.
void cacheObjectWithPropertiesOfClassCompletionBlock(
    std::function<std::shared_ptr<QVBaseObject>()> make, const nlohmann::json& properties,
    ObjectCompletion completion);

template <class T> std::shared_ptr<T> cacheObjectWithProperties(const nlohmann::json& properties) {
    return std::static_pointer_cast<T>(
        cacheObjectWithPropertiesOfClass([] { return std::make_shared<T>(); }, properties));
}

template <class T>
void cacheObjectWithPropertiesCompletionBlock(const nlohmann::json& properties,
                                              std::function<void(std::shared_ptr<T>)> completion) {
    cacheObjectWithPropertiesOfClassCompletionBlock(
        [] { return std::make_shared<T>(); }, properties,
        [completion = std::move(completion)](std::shared_ptr<QVBaseObject> object) {
            if (completion) completion(std::static_pointer_cast<T>(std::move(object)));
        });
}

} // namespace QVBaseObjectCache
