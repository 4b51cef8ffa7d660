#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QVBaseObject;
class QVFeedBlock;

// The content lists of the storages, read the same way by each.
namespace QVContentObjects {

// The first position of an object equal to `object` (equal dictionaries); null entries and a null
// object match nothing. kQVContentObjectNotFound when there is none.
size_t indexOfObject(const std::optional<QVContentStorage::ContentObjects>& objects,
                     const std::shared_ptr<QVBaseObject>& object);

// The feed objects of every block, block after block.
QVContentStorage::ContentObjects
feedObjectsOfBlocks(const std::vector<std::shared_ptr<QVFeedBlock>>& blocks);
// The search objects of the search blocks among them, block after block.
QVContentStorage::ContentObjects
searchObjectsOfBlocks(const std::vector<std::shared_ptr<QVFeedBlock>>& blocks);

// The elements of a cached list that are T, in order.
template <class T>
std::vector<std::shared_ptr<T>>
objectsOfClass(const std::vector<std::shared_ptr<QVBaseObject>>& objects) {
    std::vector<std::shared_ptr<T>> typed;
    typed.reserve(objects.size());
    for (const auto& object : objects) {
        if (auto cast = std::dynamic_pointer_cast<T>(object)) typed.push_back(std::move(cast));
    }
    return typed;
}

// The objects as the cache and the content lists take them.
template <class T>
std::vector<std::shared_ptr<QVBaseObject>>
baseObjects(const std::vector<std::shared_ptr<T>>& objects) {
    return {objects.begin(), objects.end()};
}

} // namespace QVContentObjects
