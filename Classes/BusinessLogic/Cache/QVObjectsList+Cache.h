#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QVBaseObject;

// Ordered lists of server objects in the shared object cache. A list holds its members' keys;
// each member is stored under its own key. Changes of lists run one after another on one queue,
// so no change is lost to another; completions of the asynchronous forms run on the main queue
// and are optional.
namespace QVObjectsListCache {

using Objects = std::vector<std::shared_ptr<QVBaseObject>>;
using ObjectsCompletion = std::function<void(Objects)>;

std::vector<std::string> cacheKeysForObjects(const Objects& objects);

// Replaces the list with the objects, in order; members that drop out stay stored.
void cacheObjectsListWithIdentifierObjects(const std::string& identifier, const Objects& objects);
void cacheObjectsListWithIdentifierObjectsCompletionBlock(const std::string& identifier,
                                                          Objects objects,
                                                          ObjectsCompletion completion);

// Appends the keys the list did not hold before, in order.
void addObjectsToListWithIdentifierObjects(const std::string& identifier, const Objects& objects);
void addObjectsToListWithIdentifierObjectsCompletionBlock(const std::string& identifier,
                                                          Objects objects,
                                                          ObjectsCompletion completion);

// Inserts object i at the i-th smallest index, each index counted in the list as it grows.
// False, changing nothing, when the counts differ or an index lies beyond the list.
bool insertObjectsToListWithIdentifierObjectsAtIndexes(const std::string& identifier,
                                                       const Objects& objects,
                                                       const std::set<size_t>& indexes);
void insertObjectsToListWithIdentifierObjectsAtIndexesCompletionBlock(const std::string& identifier,
                                                                      Objects objects,
                                                                      std::set<size_t> indexes,
                                                                      ObjectsCompletion completion);

// Removes every occurrence of the object's key; the object itself stays stored.
void removeObjectFromListWithIdentifierObject(const std::string& identifier,
                                              const std::shared_ptr<QVBaseObject>& object);
void removeObjectFromListWithIdentifierObjectCompletionBlock(
    const std::string& identifier, std::shared_ptr<QVBaseObject> object,
    std::function<void(std::shared_ptr<QVBaseObject>)> completion);

// The stored members in list order, skipping keys no longer stored; nullopt when no list is
// stored under the identifier.
std::optional<Objects> cachedObjectsForObjectsListWithIdentifier(const std::string& identifier);
void cachedObjectsForObjectsListWithIdentifierCompletionBlock(
    const std::string& identifier, std::function<void(std::optional<Objects>)> completion);

} // namespace QVObjectsListCache
