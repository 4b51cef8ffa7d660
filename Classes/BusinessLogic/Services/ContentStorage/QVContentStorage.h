#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QVBaseObject;

// The index of an object a list does not hold.
inline constexpr size_t kQVContentObjectNotFound = std::numeric_limits<int64_t>::max();

// A list that a screen pages through and that the content pager then walks sideways: it keeps the
// list in memory, loads it chunk by chunk and can answer from memory or from the object cache.
// Completions receive the objects (none where the storage has no list) and an error; an empty
// completion is simply not called. A content list may hold null entries where an element of the
// storage has no content object, so that positions in both stay aligned.
class QVContentStorage {
public:
    using ContentObjects = std::vector<std::shared_ptr<QVBaseObject>>;
    using ContentCompletion = QVCompletion<std::optional<ContentObjects>>;

    virtual ~QVContentStorage() = default;

    // The first chunk from the server; it replaces the list.
    virtual void fetchInitialContentChunkWithCompletion(ContentCompletion completion) = 0;
    // The list as held: from memory, or from the cached list when memory holds none.
    virtual void fetchCurrentContentChunkWithCompletion(ContentCompletion completion) = 0;
    // The chunk after the last one loaded, appended to the list; the completion receives it alone.
    virtual void fetchNextContentChunkWithCompletion(ContentCompletion completion) = 0;
    // The list in memory; none before any load.
    virtual std::optional<ContentObjects> currentContentChunk() const = 0;
    // By object equality; kQVContentObjectNotFound when absent.
    virtual size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>& object) const = 0;
    virtual bool canFetchNextContentChunk() const = 0;
    virtual void reset() = 0;
    // Offered by the notifications storage only; elsewhere the completion is dropped unrun.
    virtual void markContentAsViewedWithCompletion(
        [[maybe_unused]] const std::shared_ptr<QVBaseObject>& object,
        [[maybe_unused]] QVCompletion<std::shared_ptr<QVBaseObject>> completion) {}
};
