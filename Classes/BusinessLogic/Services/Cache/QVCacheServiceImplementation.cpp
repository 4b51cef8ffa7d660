/*
 * Maps the cache interface onto three helpers. Calls for single objects go to QVBaseObjectCache,
 * under a key built from class name and identifier; calls for lists go to QVObjectsListCache under
 * the list identifier; emptying goes straight to the shared platform cache. Nothing is kept
 * between calls, so ordering and threading rest on those helpers. Only removing a single object
 * adds logic of its own.
 */
#include "Classes/BusinessLogic/Services/Cache/QVCacheServiceImplementation.h"

#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Storage/ObjectCache.h"

QVCacheService::Object QVCacheServiceImplementation::cachedObjectWithClassUniqueID(
    const std::string& className, const std::optional<std::string>& uniqueID) {
    return QVBaseObjectCache::cachedObjectWithCacheKey(
        QVBaseObjectCache::cacheKeyWithClassUniqueID(className, uniqueID));
}

// Builds the keys in the order of the identifiers, one for each, so that result i belongs to
// identifier i. A repeated identifier yields a repeated key.
QVCacheService::Objects QVCacheServiceImplementation::cachedObjectsWithClassUniqueIDs(
    const std::string& className, const std::vector<std::string>& uniqueIDs) {
    std::vector<std::string> keys;
    keys.reserve(uniqueIDs.size());
    for (const auto& uniqueID : uniqueIDs)
        keys.push_back(QVBaseObjectCache::cacheKeyWithClassUniqueID(className, uniqueID));
    return QVBaseObjectCache::cachedObjectsWithCacheKeys(keys);
}

// Shares its key construction with the immediate read above, so both look up the same entry.
void QVCacheServiceImplementation::fetchCachedObjectWithClassUniqueIDCompletionBlock(
    const std::string& className, const std::optional<std::string>& uniqueID,
    ObjectCompletion completion) {
    QVBaseObjectCache::cachedObjectWithCacheKeyCompletionBlock(
        QVBaseObjectCache::cacheKeyWithClassUniqueID(className, uniqueID), std::move(completion));
}

void QVCacheServiceImplementation::
    fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(const std::string& identifier,
                                                                      ListCompletion completion) {
    QVObjectsListCache::cachedObjectsForObjectsListWithIdentifierCompletionBlock(
        identifier, std::move(completion));
}

void QVCacheServiceImplementation::cacheObjectWithCompletionBlock(Object object,
                                                                  ObjectCompletion completion) {
    QVBaseObjectCache::cacheObjectWithCompletionBlock(object, std::move(completion));
}

void QVCacheServiceImplementation::cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
    const std::string& identifier, Objects objects, ObjectsCompletion completion) {
    QVObjectsListCache::cacheObjectsListWithIdentifierObjectsCompletionBlock(
        identifier, std::move(objects), std::move(completion));
}

void QVCacheServiceImplementation::addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
    const std::string& identifier, Objects objects, ObjectsCompletion completion) {
    QVObjectsListCache::addObjectsToListWithIdentifierObjectsCompletionBlock(
        identifier, std::move(objects), std::move(completion));
}

// The set arrives sorted, so the objects must be given in ascending order of their target index:
// with indexes 5 and 2, the first object goes to 2 and the second to 5.
void QVCacheServiceImplementation::
    insertObjectsToObjectsListWithIdentifierObjectsAtIndexesCompletionBlock(
        const std::string& identifier, Objects objects, std::set<size_t> indexes,
        ObjectsCompletion completion) {
    QVObjectsListCache::insertObjectsToListWithIdentifierObjectsAtIndexesCompletionBlock(
        identifier, std::move(objects), std::move(indexes), std::move(completion));
}

void QVCacheServiceImplementation::removeObjectFromListWithIdentifierObjectCompletionBlock(
    const std::string& identifier, Object object, ObjectCompletion completion) {
    QVObjectsListCache::removeObjectFromListWithIdentifierObjectCompletionBlock(
        identifier, std::move(object), std::move(completion));
}

void QVCacheServiceImplementation::removeObjectFromCacheWithCompletionBlock(
    Object object, ObjectCompletion completion) {
    // The helper reports back without an argument, so this adapter supplies the null object that
    // the interface promises. It also checks for a missing completion, since calling an empty
    // std::function throws.
    auto removed = [completion = std::move(completion)] {
        if (completion) completion(nullptr);
    };
    // The call below dereferences the object, so null has to be handled first. The completion is
    // still delivered, and through the main queue rather than from inside this call, so a caller
    // sees the same asynchronous order as for a real removal.
    if (!object) {
        platform::DispatchQueue::main()->async(removed);
        return;
    }
    QVBaseObjectCache::removeFromCacheWithCompletionBlock(*object, removed);
}

// Acts on the cache shared by the whole process, so objects and lists written through any other
// instance go too.
void QVCacheServiceImplementation::removeAllCachedObjects() {
    platform::ObjectCache::shared()->removeAllObjects();
}
