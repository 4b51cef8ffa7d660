#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentChunkSource.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"
#include "Platform/Foundation/DispatchQueue.h"

#include <deque>
#include <memory>
#include <optional>
#include <utility>

// The page requests of a paged storage, one at a time. A caller who arrives while a request runs
// joins it instead of sending another, and is answered when it ends, after its own caller and in
// arrival order: a caller of the first chunk receives the list as it then stands, a caller of the
// next chunk the page of the running next request. A next-chunk caller who joined a first-page
// request sends its own request once that one succeeded, with the new cursor, and shares its
// failure otherwise. Nobody holds a lock while a request runs: all of this happens on the main
// queue, and the operations return at once.
template <class Chunk> class QVCoalescedChunkFetch {
public:
    using Source = QVContentChunkSource<Chunk>;
    using Completion = QVCompletion<std::optional<Chunk>>;

    // Owned by its source.
    explicit QVCoalescedChunkFetch(Source& source)
        : source_(source), state_(std::make_shared<State>(source)) {}
    // A request still running answers nobody; its callers are dropped, which tells them so.
    ~QVCoalescedChunkFetch() { state_->source = nullptr; }
    QVCoalescedChunkFetch(const QVCoalescedChunkFetch&) = delete;
    QVCoalescedChunkFetch& operator=(const QVCoalescedChunkFetch&) = delete;

    void fetchFirstChunk(Completion completion) { post(Kind::First, std::move(completion)); }
    // Forgets the running request: later callers send their own, and the callers waiting on it
    // are dropped, which tells them so. The source itself drops that request's answer.
    void reset() {
        state_->source = nullptr;
        state_ = std::make_shared<State>(source_);
    }
    void fetchNextChunk(Completion completion) { post(Kind::Next, std::move(completion)); }

private:
    enum class Kind { First, Next };
    using Outcome = typename Source::Outcome;

    struct Caller {
        Kind kind;
        Completion completion;
    };
    struct Request {
        Kind kind;
        Caller caller;
        std::deque<Caller> joined;
    };
    struct State {
        explicit State(Source& owner) : source(&owner) {}
        // None once the storage is gone, which a caller's completion may bring about.
        Source* source;
        std::optional<Request> running;
    };

    // Each call runs on a later main-queue turn; a caller whose storage is gone by then is
    // dropped, which tells it so.
    void post(Kind kind, Completion completion) {
        auto held = std::make_shared<Completion>(std::move(completion));
        platform::DispatchQueue::main()->async([weak = std::weak_ptr<State>(state_), kind, held] {
            if (auto state = weak.lock()) start(state, Caller{kind, std::move(*held)});
        });
    }

    static void start(const std::shared_ptr<State>& state, Caller caller) {
        if (!state->source) return;
        if (state->running) {
            state->running->joined.push_back(std::move(caller));
            return;
        }
        if (caller.kind == Kind::First) {
            send(state, Kind::First, std::move(caller));
            return;
        }
        switch (state->source->nextChunkStep()) {
        case QVNextChunkStep::FirstChunk:
            send(state, Kind::First, std::move(caller));
            break;
        case QVNextChunkStep::LastChunk:
            caller.completion(Chunk(), std::nullopt);
            break;
        case QVNextChunkStep::NextChunk:
            send(state, Kind::Next, std::move(caller));
            break;
        }
    }

    static void send(const std::shared_ptr<State>& state, Kind kind, Caller caller) {
        state->running = Request{kind, std::move(caller), {}};
        auto reply = [weak = std::weak_ptr<State>(state)](Outcome outcome) {
            if (auto alive = weak.lock()) finish(alive, std::move(outcome));
        };
        if (kind == Kind::First) {
            state->source->requestFirstChunk(std::move(reply));
        } else {
            state->source->requestNextChunk(std::move(reply));
        }
    }

    static void finish(const std::shared_ptr<State>& state, Outcome outcome) {
        Request request = std::move(*state->running);
        state->running.reset();
        request.caller.completion(outcome.chunk, outcome.error);
        auto& joined = request.joined;
        while (!joined.empty() && state->source) {
            Caller caller = std::move(joined.front());
            joined.pop_front();
            if (caller.kind == Kind::First) {
                auto current = state->source->joinedFirstChunkOutcome();
                caller.completion(std::move(current.chunk), std::move(current.error));
            } else if (request.kind == Kind::Next) {
                caller.completion(outcome.chunk, outcome.error);
            } else if (outcome.error) {
                caller.completion(std::nullopt, outcome.error);
            } else {
                start(state, std::move(caller));
                if (state->running) {
                    for (auto& later : joined)
                        state->running->joined.push_back(std::move(later));
                    return;
                }
            }
        }
    }

    Source& source_;
    std::shared_ptr<State> state_;
};
