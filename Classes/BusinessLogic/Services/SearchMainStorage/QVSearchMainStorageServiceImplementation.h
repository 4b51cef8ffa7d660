#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/SearchMainStorage/QVSearchMainStorageService.h"

#include <cstdint>
#include <memory>
#include <optional>

class QVSearchService;

// Every search sends its own request. Answers may come back in any order: once a search has been
// answered, an answer for an older one changes nothing, and its caller receives a cancellation
// (-999), as for a search that was superseded. On the main queue.
class QVSearchMainStorageServiceImplementation final
    : public QVSearchMainStorageService,
      public std::enable_shared_from_this<QVSearchMainStorageServiceImplementation> {
public:
    std::shared_ptr<QVSearchService> searchService;

    void fetchInitialSearchBlocksWithCompletion(BlocksCompletion completion) override;
    void fetchCurrentSearchBlocksWithCompletion(BlocksCompletion completion) override;
    void fetchNextSearchBlocksWithCompletion(BlocksCompletion completion) override;
    void fetchSearchSuggestionsWithTextCompletion(
        const std::string& text, QVCompletion<std::optional<Terms>> completion) override;
    Terms lastSearches() override;
    std::shared_ptr<QVSearchTerm> searchTerm() const override { return searchTerm_; }
    void setSearchTerm(std::shared_ptr<QVSearchTerm> searchTerm) override {
        searchTerm_ = std::move(searchTerm);
    }

    void fetchInitialContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchCurrentContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchNextContentChunkWithCompletion(ContentCompletion completion) override;
    std::optional<ContentObjects> currentContentChunk() const override { return searchObjects_; }
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>& object) const override;
    bool canFetchNextContentChunk() const override { return false; }
    // Empties the results and drops the answers to searches sent before; run at sign-out.
    void reset() override;

private:
    std::shared_ptr<QVSearchTerm> searchTerm_;
    std::optional<Blocks> searchBlocks_;
    std::optional<ContentObjects> searchObjects_;
    std::optional<QVError> error_;
    // Searches are numbered as they are sent; `answered_` is the newest one answered.
    uint64_t sent_ = 0;
    uint64_t answered_ = 0;
    // The last search sent before the last reset.
    uint64_t sentBeforeReset_ = 0;
    QVSignOutObserver signOut_{[this] { reset(); }};
};
