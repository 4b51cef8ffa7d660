#pragma once

#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Platform/Foundation/DispatchQueue.h"

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// A completion that was destroyed without having run: the work behind it ended without an answer.
inline constexpr int64_t kQVCompletionDroppedError = -320;

// The completion of one asynchronous operation: a block that receives the results and, last, an
// error, and runs at most once, on its queue (the main queue unless given). A holder destroyed
// without having run reports kQVCompletionDroppedError, with default results, so a caller never
// waits forever. Move-only; a moved-from holder is empty and reports nothing.
template <class... Results> class QVCompletion {
public:
    using Block = std::function<void(Results..., std::optional<QVError>)>;

    QVCompletion() = default;
    // From anything a Block can be made of, a lambda included; an empty block makes an empty
    // holder.
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, QVCompletion> &&
             std::constructible_from<Block, F>)
        QVCompletion(F&& block, std::shared_ptr<platform::DispatchQueue> queue =
                                    platform::DispatchQueue::main())
        : block_(std::forward<F>(block)), queue_(std::move(queue)) {}
    QVCompletion(QVCompletion&& other) noexcept
        : block_(std::exchange(other.block_, nullptr)), queue_(std::move(other.queue_)) {}
    QVCompletion& operator=(QVCompletion&& other) {
        if (this != &other) {
            reportDropped();
            block_ = std::exchange(other.block_, nullptr);
            queue_ = std::move(other.queue_);
        }
        return *this;
    }
    QVCompletion(const QVCompletion&) = delete;
    QVCompletion& operator=(const QVCompletion&) = delete;
    ~QVCompletion() { reportDropped(); }

    // Runs the block at once when called on its queue, otherwise on its queue's next turn. Later
    // calls do nothing.
    void operator()(Results... results, std::optional<QVError> error) {
        auto block = std::exchange(block_, nullptr);
        if (!block) return;
        if (queue_->isCurrent()) {
            block(std::move(results)..., std::move(error));
            return;
        }
        queue_->async([block = std::move(block), ... results = std::move(results),
                       error = std::move(error)]() mutable {
            block(std::move(results)..., std::move(error));
        });
    }

    // False once run, moved from, or when made empty.
    explicit operator bool() const { return static_cast<bool>(block_); }

    // For plumbing that copies its callbacks: a block that runs this completion. Its copies share
    // the holder, so it still runs once, from whichever thread calls first, and the drop is
    // reported when the last copy goes unrun.
    Block block() && {
        struct Shared {
            QVCompletion completion;
            std::atomic<bool> ran = false;
        };
        auto shared = std::make_shared<Shared>(std::move(*this));
        return [shared](Results... results, std::optional<QVError> error) {
            if (shared->ran.exchange(true)) return;
            shared->completion(std::move(results)..., std::move(error));
        };
    }

private:
    static QVError droppedError() {
        return ApplicationErrors::errorWithCodeAndMessage(kQVCompletionDroppedError,
                                                          "The operation ended without an answer.");
    }

    // Always on a later turn: a drop happens inside a destructor, where running a caller's code
    // at once could reach half-destroyed objects.
    void reportDropped() {
        auto block = std::exchange(block_, nullptr);
        if (!block) return;
        queue_->async([block = std::move(block)] { block(Results()..., droppedError()); });
    }

    Block block_;
    std::shared_ptr<platform::DispatchQueue> queue_;
};
