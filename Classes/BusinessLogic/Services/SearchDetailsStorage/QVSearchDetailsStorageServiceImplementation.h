/*
 * Declares the paged storage for one search term, which is at once a content storage for its
 * callers and the chunk source that its own fetcher asks for pages. The fetch methods read and
 * fill the same blocks, objects and cursor, and the requests hold the service weakly, so it has to
 * be owned by a shared_ptr.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVCoalescedChunkFetch.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentChunkSource.h"
#include "Classes/BusinessLogic/Services/SearchDetailsStorage/QVSearchDetailsStorageService.h"

#include <memory>
#include <optional>

class QVPaging;
class QVSearchService;

// Pages are requested one at a time; concurrent callers share a request (QVCoalescedChunkFetch).
// On the main queue.
class QVSearchDetailsStorageServiceImplementation final
    : public QVSearchDetailsStorageService,
      public QVContentChunkSource<QVSearchDetailsStorageService::Blocks>,
      public std::enable_shared_from_this<QVSearchDetailsStorageServiceImplementation> {
public:
    std::shared_ptr<QVSearchService> searchService;

    void fetchInitialSearchBlocksWithCompletion(BlocksCompletion completion) override;
    void fetchCurrentSearchBlocksWithCompletion(BlocksCompletion completion) override;
    void fetchNextSearchBlocksWithCompletion(BlocksCompletion completion) override;
    std::shared_ptr<QVSearchTerm> searchTerm() const override { return searchTerm_; }
    // Changes the term alone. The cursor still belongs to the earlier term, so a first page has to
    // be fetched before a next one.
    void setSearchTerm(std::shared_ptr<QVSearchTerm> searchTerm) override {
        searchTerm_ = std::move(searchTerm);
    }

    void fetchInitialContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchCurrentContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchNextContentChunkWithCompletion(ContentCompletion completion) override;
    std::optional<ContentObjects> currentContentChunk() const override { return searchObjects_; }
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>& object) const override;
    // Also true before the first fetch and after a reset, when no page has been seen yet.
    bool canFetchNextContentChunk() const override { return !isOnLastPage_; }
    // Empties the results and drops the answers to requests sent before; run at sign-out.
    void reset() override;

    void requestFirstChunk(Reply reply) override;
    void requestNextChunk(Reply reply) override;
    QVNextChunkStep nextChunkStep() const override;
    // Pairs the stored blocks with the error of the last first page, so after a failure earlier
    // blocks can come with an error.
    Outcome joinedFirstChunkOutcome() const override { return {searchBlocks_, error_}; }

private:
    void requestPage(Reply reply, bool first);
    Outcome applyPage(bool first, std::optional<Blocks> page, std::shared_ptr<QVPaging> paging,
                      std::optional<QVError> error);
    void setSearchBlocks(Blocks blocks);

    std::shared_ptr<QVSearchTerm> searchTerm_;
    // Empty optional: no first page yet. Empty list: the server answered without results.
    std::optional<Blocks> searchBlocks_;
    std::optional<ContentObjects> searchObjects_;
    // The cursor of the next request; an answer's once `answered_`.
    std::shared_ptr<QVPaging> paging_;
    // False while a first page is under way and after it fails, which sends the next fetch back to
    // the first page.
    bool answered_ = false;
    // Set by a failed first page and cleared by a successful one; a failed next page does not
    // touch it.
    std::optional<QVError> error_;
    bool isOnLastPage_ = false;
    QVCoalescedChunkFetch<Blocks> chunks_{*this};
    // Grows at every reset.
    uint64_t generation_ = 0;
    // Declared last, so it is built after the members that reset() touches and destroyed before
    // them.
    QVSignOutObserver signOut_{[this] { reset(); }};
};
