#pragma once

#include "Platform/Storage/ObjectCache.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class QVObjectsList;

// A list's keys as they lie in the object cache. The list's own entry (the head) holds the keys
// of the last whole write and the number of chunks appended since; each chunk is an entry of its
// own with up to kChunkSize keys. An append writes only the chunks it touches and, when it starts
// a chunk, the head, so its cost does not grow with the list. A head without chunks reads as the
// whole list, as lists were stored before chunks. Used on one queue at a time.
class QVStoredObjectsList {
public:
    static constexpr size_t kChunkSize = 64;
    // More chunks than this is no list this client wrote; its chunks are not read.
    static constexpr size_t kMaximumChunkCount = 100'000;

    // The list as stored in the cache, or nullptr when there is none.
    static std::shared_ptr<QVStoredObjectsList>
    read(const std::string& identifier,
         std::shared_ptr<platform::ObjectCache> cache = platform::ObjectCache::shared());
    // The key of the identifier's chunk; no class's key starts like it.
    static std::string chunkKey(const std::string& identifier, size_t chunk);

    explicit QVStoredObjectsList(
        std::string identifier,
        std::shared_ptr<platform::ObjectCache> cache = platform::ObjectCache::shared());

    // False once anything else has replaced or removed the stored head (emptying the cache does).
    bool isCurrent() const;
    const std::vector<std::string>& keys() const;

    // The entries that store the list changed so, to be written with its members.
    platform::ObjectCache::Entries replace(std::vector<std::string> keys);
    // Appends the keys the list did not hold before the call.
    platform::ObjectCache::Entries append(const std::vector<std::string>& keys);

private:
    size_t chunkCount() const;
    std::shared_ptr<QVObjectsList> chunk(size_t index) const;
    platform::ObjectCache::Entries writeHead(size_t chunks, std::vector<std::string> identifiers);
    void takeKeysFromHead();

    std::string identifier_;
    std::shared_ptr<platform::ObjectCache> cache_;
    std::shared_ptr<QVObjectsList> head_;
    std::vector<std::string> keys_;
    // The list is the head's identifiers alone, kept there rather than copied: a list replaced or
    // read whole holds each key once. The head is never changed once made, so it can be shared.
    bool keysInHead_ = false;
    size_t headCount_ = 0;
    // The keys as a set, made by the first append: a list only replaced and read needs none.
    std::optional<std::unordered_set<std::string>> keySet_;
    // A chunk was missing or short when read: the next change writes the list whole.
    bool irregular_ = false;
};
