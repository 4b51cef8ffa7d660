#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBaseObject;

// The one entry to the object cache: single server objects and ordered lists of them. Every
// completion runs on the main queue and may be empty.
class QVCacheService {
public:
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

    virtual ~QVCacheService() = default;

    // The members in list order, skipping those no longer stored; none when no list is cached.
    virtual void fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        const std::string& identifier, std::function<void(std::optional<Objects>)> completion) = 0;
    // Stores the object under its key, replacing the entry.
    virtual void cacheObjectWithCompletionBlock(
        const std::shared_ptr<QVBaseObject>& object,
        std::function<void(std::shared_ptr<QVBaseObject>)> completion) = 0;
    // Replaces the list with the objects, in order, and stores each of them.
    virtual void cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
        const std::string& identifier, Objects objects,
        std::function<void(Objects)> completion) = 0;
};
