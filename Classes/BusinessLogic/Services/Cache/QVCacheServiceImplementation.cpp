#include "Classes/BusinessLogic/Services/Cache/QVCacheServiceImplementation.h"

#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"

void QVCacheServiceImplementation::
    fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        const std::string& identifier, std::function<void(std::optional<Objects>)> completion) {
    QVObjectsListCache::cachedObjectsForObjectsListWithIdentifierCompletionBlock(
        identifier, std::move(completion));
}

void QVCacheServiceImplementation::cacheObjectWithCompletionBlock(
    const std::shared_ptr<QVBaseObject>& object,
    std::function<void(std::shared_ptr<QVBaseObject>)> completion) {
    QVBaseObjectCache::cacheObjectWithCompletionBlock(object, std::move(completion));
}

void QVCacheServiceImplementation::cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
    const std::string& identifier, Objects objects, std::function<void(Objects)> completion) {
    QVObjectsListCache::cacheObjectsListWithIdentifierObjectsCompletionBlock(
        identifier, std::move(objects), std::move(completion));
}
