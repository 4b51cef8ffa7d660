#pragma once

#include "Classes/BusinessLogic/Models/Paging/QVFeedPaging.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVCoalescedChunkFetch.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentChunkSource.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"

#include <cstdint>
#include <memory>
#include <optional>

class QVCacheService;
class QVFeedService;

// Pages are requested one at a time; concurrent callers share a request (QVCoalescedChunkFetch).
// Everything here happens on the main queue, where the blocks live. Emptied at sign-out; answers to
// requests sent before are dropped.
class QVFeedStorageServiceImplementation final
    : public QVFeedStorageService,
      public QVContentChunkSource<QVFeedStorageService::Blocks>,
      public std::enable_shared_from_this<QVFeedStorageServiceImplementation> {
public:
    std::shared_ptr<QVFeedService> feedService;
    std::shared_ptr<QVCacheService> cacheService;

    void fetchInitialFeedBlocksWithCompletion(BlocksCompletion completion) override;
    void fetchCurrentFeedBlocksWithCompletion(BlocksCompletion completion) override;
    void fetchNextFeedBlocksWithCompletion(BlocksCompletion completion) override;
    void removeObjectWithUniqueID(const std::string& uniqueID) override;

    void fetchInitialContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchCurrentContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchNextContentChunkWithCompletion(ContentCompletion completion) override;
    std::optional<ContentObjects> currentContentChunk() const override { return feedObjects_; }
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>& object) const override;
    bool canFetchNextContentChunk() const override { return !isOnLastPage_; }
    void reset() override;

    void requestFirstChunk(Reply reply) override;
    void requestNextChunk(Reply reply) override;
    QVNextChunkStep nextChunkStep() const override;
    Outcome joinedFirstChunkOutcome() const override { return {feedBlocks_, error_}; }

private:
    // Sets the blocks and their feed objects; `cache` writes the list "feed" as well.
    void setFeedBlocks(std::optional<Blocks> blocks, bool cache);
    Outcome applyFirstPage(std::optional<Blocks> blocks, std::optional<QVFeedPaging> paging,
                           std::optional<QVError> error);
    Outcome applyNextPage(std::optional<Blocks> blocks, std::optional<QVFeedPaging> paging,
                          std::optional<QVError> error);
    void requestPage(Reply reply, bool first);

    std::optional<Blocks> feedBlocks_;
    std::optional<ContentObjects> feedObjects_;
    // The cursor of the next request; an answer's once `answered_`.
    std::optional<QVFeedPaging> paging_;
    bool answered_ = false;
    // The error of the last first page.
    std::optional<QVError> error_;
    bool isOnLastPage_ = false;
    QVCoalescedChunkFetch<Blocks> chunks_{*this};
    // Grows at every reset.
    uint64_t generation_ = 0;
    QVSignOutObserver signOut_{[this] { reset(); }};
};
