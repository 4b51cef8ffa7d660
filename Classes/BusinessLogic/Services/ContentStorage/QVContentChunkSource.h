#pragma once

#include "Platform/Foundation/QVError.h"

#include <functional>
#include <optional>

// What comes after the chunks loaded so far.
enum class QVNextChunkStep {
    // Nothing was loaded from the server yet: the next chunk is the first one.
    FirstChunk,
    // The server's last answer gave no cursor to go on from.
    LastChunk,
    NextChunk,
};

// The storage behind a coalesced chunk fetch: it sends the page requests, applies their answers to
// its list and says what its callers receive. Called on the main queue.
template <class Chunk> class QVContentChunkSource {
public:
    struct Outcome {
        std::optional<Chunk> chunk;
        std::optional<QVError> error;
    };
    // Called once, on the main queue, with what the caller of the request receives.
    using Reply = std::function<void(Outcome)>;

    virtual ~QVContentChunkSource() = default;

    // The first page with a fresh cursor; the caller receives the whole list.
    virtual void requestFirstChunk(Reply reply) = 0;
    // The page after the cursor; the caller receives that page.
    virtual void requestNextChunk(Reply reply) = 0;
    virtual QVNextChunkStep nextChunkStep() const = 0;
    // What a caller of the first chunk who joined a running request receives once it ends: the
    // list and the error of the last first page, as they stand.
    virtual Outcome joinedFirstChunkOutcome() const = 0;
};
