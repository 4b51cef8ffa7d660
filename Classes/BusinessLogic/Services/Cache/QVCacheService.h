#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QVBaseObject;

// The one entry to the object cache: single server objects by class name and identifier, and
// ordered lists of them by list identifier. Every completion is optional and runs on the main
// queue. Changes of one list run in the order they are issued, so no change is lost to another; an
// append writes only the list's last keys, the other changes write the list whole.
class QVCacheService {
public:
    using Object = std::shared_ptr<QVBaseObject>;
    using Objects = std::vector<Object>;
    using ObjectCompletion = std::function<void(Object)>;
    using ObjectsCompletion = std::function<void(Objects)>;
    // None when no list is stored under the identifier.
    using ListCompletion = std::function<void(std::optional<Objects>)>;

    virtual ~QVCacheService() = default;

    // Read at once, on the caller's thread.
    virtual Object cachedObjectWithClassUniqueID(const std::string& className,
                                                 const std::optional<std::string>& uniqueID) = 0;
    // One object per identifier, in order, nullptr where none is stored; read at once, in one
    // pass over the cache.
    virtual Objects cachedObjectsWithClassUniqueIDs(const std::string& className,
                                                    const std::vector<std::string>& uniqueIDs) = 0;
    virtual void
    fetchCachedObjectWithClassUniqueIDCompletionBlock(const std::string& className,
                                                      const std::optional<std::string>& uniqueID,
                                                      ObjectCompletion completion) = 0;
    // The members in list order; members no longer stored are skipped.
    virtual void fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        const std::string& identifier, ListCompletion completion) = 0;
    virtual void cacheObjectWithCompletionBlock(Object object, ObjectCompletion completion) = 0;
    // Replaces the list with the objects, in order, and stores each of them.
    virtual void cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
        const std::string& identifier, Objects objects, ObjectsCompletion completion) = 0;
    // Appends the objects the list did not hold, and stores every one of them.
    virtual void addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
        const std::string& identifier, Objects objects, ObjectsCompletion completion) = 0;
    // Inserts object i at the i-th smallest index, without a duplicate check. Indexes beyond the
    // list change nothing.
    virtual void insertObjectsToObjectsListWithIdentifierObjectsAtIndexesCompletionBlock(
        const std::string& identifier, Objects objects, std::set<size_t> indexes,
        ObjectsCompletion completion) = 0;
    // The object's own entry stays.
    virtual void removeObjectFromListWithIdentifierObjectCompletionBlock(
        const std::string& identifier, Object object, ObjectCompletion completion) = 0;
    // Lists that hold the object keep its key; reading them skips it. The completion receives none.
    virtual void removeObjectFromCacheWithCompletionBlock(Object object,
                                                          ObjectCompletion completion) = 0;
    // Empties memory and disk; returns when done.
    virtual void removeAllCachedObjects() = 0;
};
