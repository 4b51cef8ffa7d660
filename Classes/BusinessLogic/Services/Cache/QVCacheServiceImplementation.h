/*
 * Declares the stateless implementation of the cache interface. It has no fields, so instances are
 * interchangeable and all work on the same stored objects and lists; creating a second one does
 * not give a separate cache.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"

// Forwards each call to the object cache of the data model, keeping its threading.
class QVCacheServiceImplementation final : public QVCacheService {
public:
    // The two reads that return a value finish before they return; the fetch methods below hand
    // their result to a completion instead.
    Object cachedObjectWithClassUniqueID(const std::string& className,
                                         const std::optional<std::string>& uniqueID) override;
    Objects cachedObjectsWithClassUniqueIDs(const std::string& className,
                                            const std::vector<std::string>& uniqueIDs) override;
    void
    fetchCachedObjectWithClassUniqueIDCompletionBlock(const std::string& className,
                                                      const std::optional<std::string>& uniqueID,
                                                      ObjectCompletion completion) override;
    void fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        const std::string& identifier, ListCompletion completion) override;
    void cacheObjectWithCompletionBlock(Object object, ObjectCompletion completion) override;
    // Replaces the whole list, whereas the next method extends it; a first page needs this one and
    // later pages the other.
    void cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
        const std::string& identifier, Objects objects, ObjectsCompletion completion) override;
    void addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
        const std::string& identifier, Objects objects, ObjectsCompletion completion) override;
    void insertObjectsToObjectsListWithIdentifierObjectsAtIndexesCompletionBlock(
        const std::string& identifier, Objects objects, std::set<size_t> indexes,
        ObjectsCompletion completion) override;
    void removeObjectFromListWithIdentifierObjectCompletionBlock(
        const std::string& identifier, Object object, ObjectCompletion completion) override;
    // Accepts a null object: nothing is removed and the completion still runs.
    void removeObjectFromCacheWithCompletionBlock(Object object,
                                                  ObjectCompletion completion) override;
    void removeAllCachedObjects() override;
};
