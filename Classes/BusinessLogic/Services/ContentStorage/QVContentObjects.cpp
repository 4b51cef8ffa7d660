/*
 * Searching and flattening for content lists: one function finds an object's position by equality,
 * the other two gather the objects carried by feed blocks into a single list. A null block adds
 * nothing, so positions in a gathered list do not match block positions.
 */
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

namespace QVContentObjects {

size_t indexOfObject(const std::optional<QVContentStorage::ContentObjects>& objects,
                     const std::shared_ptr<QVBaseObject>& object) {
    if (!objects || !object) return kQVContentObjectNotFound;
    for (size_t index = 0; index < objects->size(); ++index) {
        // A null entry is passed over but still counted: in a list of null, A, B a search for B
        // gives 2, its position in the storage's own elements.
        const auto& entry = (*objects)[index];
        if (entry && entry->isEqual(*object)) return index;
    }
    return kQVContentObjectNotFound;
}

QVContentStorage::ContentObjects
feedObjectsOfBlocks(const std::vector<std::shared_ptr<QVFeedBlock>>& blocks) {
    QVContentStorage::ContentObjects objects;
    for (const auto& block : blocks) {
        if (block && block->feedObjects())
            objects.insert(objects.end(), block->feedObjects()->begin(),
                           block->feedObjects()->end());
    }
    return objects;
}

QVContentStorage::ContentObjects
searchObjectsOfBlocks(const std::vector<std::shared_ptr<QVFeedBlock>>& blocks) {
    QVContentStorage::ContentObjects objects;
    for (const auto& block : blocks) {
        // The cast gives null for a null block as well as for another kind of block, so one test
        // covers both.
        auto* searchBlock = dynamic_cast<const QVSearchBlock*>(block.get());
        if (!searchBlock) continue;
        for (auto& object : searchBlock->getSearchObjects())
            objects.push_back(std::move(object));
    }
    return objects;
}

} // namespace QVContentObjects
