/*
 * Splits an ordered key list over several cache entries and works out which of them a change must
 * rewrite. Reading joins the head's keys with those of its chunks, in index order. Replacing and
 * appending change the state in memory and return entries that the caller must write, since
 * nothing here writes to the cache. Position alone ties keys to chunks: after the head's keys,
 * chunk i starts i * kChunkSize keys further on, so only the last chunk may be partly filled.
 */
#include "Classes/BusinessLogic/Cache/QVStoredObjectsList.h"

#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Cache/QVObjectsList.h"

namespace {

std::string headKey(const std::string& identifier) {
    return QVBaseObjectCache::cacheKeyWithClassUniqueID<QVObjectsList>(identifier);
}

platform::ObjectCache::Object decode(platform::JSONView archive) {
    return BaseObject::objectWithArchive(archive);
}

} // namespace

std::shared_ptr<QVStoredObjectsList>
QVStoredObjectsList::read(const std::string& identifier,
                          std::shared_ptr<platform::ObjectCache> cache) {
    auto head =
        std::dynamic_pointer_cast<QVObjectsList>(cache->objectForKey(headKey(identifier), decode));
    // A missing entry and one of another class both end here, as the cast gives null for either.
    if (!head) return nullptr;
    auto list = std::make_shared<QVStoredObjectsList>(identifier, cache);
    list->head_ = head;
    const int64_t chunks = head->chunkCount.value_or(0);
    if (chunks == 0 && head->identifiers) {
        list->keysInHead_ = true;
        list->headCount_ = head->identifiers->size();
        return list;
    }
    list->keys_ = head->identifiers.value_or(std::vector<std::string>());
    list->headCount_ = list->keys_.size();
    if (chunks < 0 || static_cast<uint64_t>(chunks) > kMaximumChunkCount) {
        list->irregular_ = true;
    } else {
        std::vector<std::string> chunkKeys;
        for (size_t index = 0; index < static_cast<size_t>(chunks); ++index)
            chunkKeys.push_back(chunkKey(identifier, index));
        const auto stored = cache->objectsForKeys(chunkKeys, decode);
        for (size_t index = 0; index < stored.size(); ++index) {
            auto chunk = std::dynamic_pointer_cast<QVObjectsList>(stored[index]);
            const auto chunkKeysRead = chunk
                                           ? chunk->identifiers.value_or(std::vector<std::string>())
                                           : std::vector<std::string>();
            const bool last = index + 1 == stored.size();
            // Chunk offsets are computed, not stored, so a short chunk before the last one breaks
            // them: after a chunk of 60 keys the next begins at key 60, while chunk(1) would begin
            // at 64. The keys found are still kept.
            if (chunkKeysRead.empty() || chunkKeysRead.size() > kChunkSize ||
                (!last && chunkKeysRead.size() != kChunkSize))
                list->irregular_ = true;
            list->keys_.insert(list->keys_.end(), chunkKeysRead.begin(), chunkKeysRead.end());
        }
    }
    return list;
}

std::string QVStoredObjectsList::chunkKey(const std::string& identifier, size_t chunk) {
    return BaseObject::classNameOf<QVObjectsList>() + "/" + identifier + "/" +
           std::to_string(chunk);
}

QVStoredObjectsList::QVStoredObjectsList(std::string identifier,
                                         std::shared_ptr<platform::ObjectCache> cache)
    : identifier_(std::move(identifier)), cache_(std::move(cache)) {}

bool QVStoredObjectsList::isCurrent() const {
    // Compares pointers, not contents, so an equal list under another head object counts as
    // changed.
    return head_ && cache_->objectForKey(headKey(identifier_), decode) == head_;
}

const std::vector<std::string>& QVStoredObjectsList::keys() const {
    return keysInHead_ ? *head_->identifiers : keys_;
}

platform::ObjectCache::Entries QVStoredObjectsList::replace(std::vector<std::string> keys) {
    keys_.clear();
    // Counted before the move below empties the vector.
    headCount_ = keys.size();
    keySet_.reset();
    irregular_ = false;
    // Only the head is returned. Chunk entries written earlier may stay in the cache, but a head
    // without a count keeps read() from looking at them.
    auto entries = writeHead(0, std::move(keys));
    keysInHead_ = true;
    return entries;
}

void QVStoredObjectsList::takeKeysFromHead() {
    if (!keysInHead_) return;
    // Copied, not moved, because the head may be shared. Appending needs the whole list in keys_,
    // from which chunk() cuts its ranges.
    keys_ = *head_->identifiers;
    keysInHead_ = false;
}

platform::ObjectCache::Entries QVStoredObjectsList::append(const std::vector<std::string>& keys) {
    takeKeysFromHead();
    if (!keySet_) keySet_.emplace(keys_.begin(), keys_.end());
    std::vector<std::string> added;
    for (const auto& key : keys) {
        // Checked against the list as it was before the call, so a new key given twice in one call
        // is added twice.
        if (!keySet_->contains(key)) added.push_back(key);
    }
    // Comes before the check for nothing added, so an irregular list is rewritten even when every
    // key is already held.
    if (irregular_ || !head_) {
        auto all = keys_;
        all.insert(all.end(), added.begin(), added.end());
        return replace(std::move(all));
    }
    if (added.empty()) return {};
    const size_t chunksBefore = chunkCount();
    // Rounds down to the chunk that takes the next key. With 70 keys after the head this is chunk
    // 1, which holds 6; adding 60 makes 130, so chunks 1 and 2 are written and the count goes from
    // 2 to 3.
    const size_t firstTouched = (keys_.size() - headCount_) / kChunkSize;
    keys_.insert(keys_.end(), added.begin(), added.end());
    keySet_->insert(added.begin(), added.end());
    const size_t chunks = chunkCount();
    platform::ObjectCache::Entries entries;
    for (size_t index = firstTouched; index < chunks; ++index)
        entries.push_back({chunkKey(identifier_, index), chunk(index)});
    // While the count stays the same, the stored head still describes the list and isCurrent() can
    // go on comparing against it.
    if (chunks != chunksBefore) {
        auto head = writeHead(
            chunks, std::vector<std::string>(
                        keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(headCount_)));
        entries.insert(entries.end(), head.begin(), head.end());
    }
    return entries;
}

size_t QVStoredObjectsList::chunkCount() const {
    // Rounds up: 64 keys after the head need one chunk, 65 need two.
    return (keys().size() - headCount_ + kChunkSize - 1) / kChunkSize;
}

std::shared_ptr<QVObjectsList> QVStoredObjectsList::chunk(size_t index) const {
    const auto first = keys_.begin() + static_cast<std::ptrdiff_t>(headCount_ + index * kChunkSize);
    const auto end = keys_.end() - first > static_cast<std::ptrdiff_t>(kChunkSize)
                         ? first + static_cast<std::ptrdiff_t>(kChunkSize)
                         : keys_.end();
    auto chunk = std::make_shared<QVObjectsList>();
    chunk->identifiers = std::vector<std::string>(first, end);
    return chunk;
}

platform::ObjectCache::Entries
QVStoredObjectsList::writeHead(size_t chunks, std::vector<std::string> identifiers) {
    // A new head each time: the one read earlier may be in other hands.
    auto head = std::make_shared<QVObjectsList>();
    head->uniqueID = identifier_;
    head->identifiers = std::move(identifiers);
    // Left unset for a list without chunks, which read() takes as zero.
    if (chunks > 0) head->chunkCount = static_cast<int64_t>(chunks);
    head_ = head;
    return {{headKey(identifier_), std::move(head)}};
}
