/*
 * Keeps the home feed in memory as blocks and as the flat list of their objects, and loads it page
 * by page. Requests for pages go through chunks_, which gets its work done by the request methods
 * and nextChunkStep here. An answer passes through applyFirstPage or applyNextPage into
 * setFeedBlocks, which renews both lists and the cache together. A generation number, raised by
 * reset, keeps answers to older requests out of the new state.
 */
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVHeldOrCachedList.h"
#include "Classes/BusinessLogic/Services/Feed/QVFeedService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

namespace {

constexpr const char* kFeedListIdentifier = "feed";

} // namespace

void QVFeedStorageServiceImplementation::fetchInitialFeedBlocksWithCompletion(
    BlocksCompletion completion) {
    chunks_.fetchFirstChunk(std::move(completion));
}

void QVFeedStorageServiceImplementation::fetchCurrentFeedBlocksWithCompletion(
    BlocksCompletion completion) {
    // The helper gets pointers to the members, so it reads and fills this service's own list.
    // Loading the blocks this way leaves paging_ alone.
    QVContentObjects::fetchHeldOrCachedList(
        *this, QVRequired(*this, cacheService, "cacheService"), kFeedListIdentifier,
        &QVFeedStorageServiceImplementation::feedBlocks_,
        &QVFeedStorageServiceImplementation::generation_,
        &QVFeedStorageServiceImplementation::setFeedBlocks, std::move(completion));
}

void QVFeedStorageServiceImplementation::fetchNextFeedBlocksWithCompletion(
    BlocksCompletion completion) {
    chunks_.fetchNextChunk(std::move(completion));
}

void QVFeedStorageServiceImplementation::removeObjectWithUniqueID(const std::string& uniqueID) {
    if (!feedBlocks_) return;
    bool changed = false;
    Blocks kept;
    for (const auto& block : *feedBlocks_) {
        const auto& objects = block->feedObjects();
        if (!objects) {
            // A block without an object list has nothing to remove and stays, unlike one whose
            // list is empty.
            kept.push_back(block);
            continue;
        }
        std::vector<std::shared_ptr<QVFeedObject>> remaining;
        for (const auto& object : *objects) {
            // Null entries are kept, so they count as remaining and can hold a block in the feed.
            if (!object || object->uniqueID != uniqueID) remaining.push_back(object);
        }
        // With objects A and B, removing A leaves a block of one; removing B as well drops the
        // block.
        if (remaining.empty()) {
            changed = true;
            continue;
        }
        if (remaining.size() != objects->size()) {
            // Changes the shared block itself, so whoever else holds it sees the shorter list too.
            block->setFeedObjects(std::move(remaining));
            changed = true;
        }
        kept.push_back(block);
    }
    // Without a match nothing is rebuilt or written to the cache.
    if (changed) setFeedBlocks(std::move(kept), true);
}

void QVFeedStorageServiceImplementation::fetchInitialContentChunkWithCompletion(
    ContentCompletion completion) {
    fetchInitialFeedBlocksWithCompletion(
        [weak = weak_from_this(), done = std::move(completion).block()](auto, auto) {
            // A failed page leaves the list as it was, and so does the screen showing it.
            auto self = weak.lock();
            done(self ? self->feedObjects_ : std::nullopt, std::nullopt);
        });
}

void QVFeedStorageServiceImplementation::fetchCurrentContentChunkWithCompletion(
    ContentCompletion completion) {
    fetchCurrentFeedBlocksWithCompletion(
        [weak = weak_from_this(), done = std::move(completion).block()](auto, auto) {
            auto self = weak.lock();
            // Answers with the whole flat list, not with the blocks passed in, which are ignored
            // along with the error.
            done(self ? self->feedObjects_ : std::nullopt, std::nullopt);
        });
}

void QVFeedStorageServiceImplementation::fetchNextContentChunkWithCompletion(
    ContentCompletion completion) {
    fetchNextFeedBlocksWithCompletion(
        [done = std::move(completion).block()](std::optional<Blocks> blocks, auto error) {
            std::optional<ContentObjects> objects;
            // Unlike the two methods above, this hands over only the objects of the new page, and
            // its error reaches the caller.
            if (blocks) objects = QVContentObjects::feedObjectsOfBlocks(*blocks);
            done(std::move(objects), std::move(error));
        });
}

size_t QVFeedStorageServiceImplementation::indexOfContentObject(
    const std::shared_ptr<QVBaseObject>& object) const {
    return QVContentObjects::indexOfObject(feedObjects_, object);
}

void QVFeedStorageServiceImplementation::reset() {
    // A page still under way carries the old number and will be answered with the signed-out error
    // instead of being stored.
    ++generation_;
    chunks_.reset();
    feedBlocks_.reset();
    feedObjects_.reset();
    paging_.reset();
    answered_ = false;
    error_.reset();
    isOnLastPage_ = false;
}

void QVFeedStorageServiceImplementation::requestFirstChunk(Reply reply) {
    // The cursor goes back to the start while the held blocks stay until the answer comes. If it
    // fails, answered_ is still false, so the next step is the first page again.
    paging_ = QVFeedPaging();
    answered_ = false;
    requestPage(std::move(reply), true);
}

void QVFeedStorageServiceImplementation::requestNextChunk(Reply reply) {
    requestPage(std::move(reply), false);
}

QVNextChunkStep QVFeedStorageServiceImplementation::nextChunkStep() const {
    // Blocks that came from the cache bring no paging, so the first page is requested before any
    // next one.
    if (!paging_ || !answered_) return QVNextChunkStep::FirstChunk;
    if (paging_->sequenceNumber == 0) return QVNextChunkStep::LastChunk;
    return QVNextChunkStep::NextChunk;
}

void QVFeedStorageServiceImplementation::requestPage(Reply reply, bool first) {
    // Dereferences paging_, so it must be set: requestFirstChunk sets it, and nextChunkStep offers
    // a next page only when it is there.
    QVRequired(*this, feedService, "feedService")
        .feedWithPagingCompletion(*paging_, [weak = weak_from_this(), reply = std::move(reply),
                                             generation = generation_,
                                             first](auto blocks, auto paging, bool, auto error) {
            auto self = weak.lock();
            // With the service gone the reply is dropped without being called.
            if (!self) return;
            if (generation != self->generation_) {
                reply({std::nullopt, QVSignOutObserver::signedOutError()});
                return;
            }
            reply(first ? self->applyFirstPage(std::move(blocks), paging, std::move(error))
                        : self->applyNextPage(std::move(blocks), paging, std::move(error)));
        });
}

QVFeedStorageServiceImplementation::Outcome
QVFeedStorageServiceImplementation::applyFirstPage(std::optional<Blocks> blocks,
                                                   std::optional<QVFeedPaging> paging,
                                                   std::optional<QVError> error) {
    if (error) {
        // Only a first page's failure is remembered, and the next successful first page clears it.
        error_ = std::move(error);
        return {std::nullopt, error_};
    }
    const bool empty = !blocks || blocks->empty();
    // An answer without blocks counts as an empty feed and replaces the old blocks, in the cache
    // as well.
    setFeedBlocks(blocks.value_or(Blocks()), true);
    paging_ = paging.value_or(QVFeedPaging());
    answered_ = true;
    error_.reset();
    // Ten blocks with number 40 mean more to come; ten blocks with number 0, or no blocks at all,
    // mean the end.
    isOnLastPage_ = empty || paging_->sequenceNumber == 0;
    return {feedBlocks_, std::nullopt};
}

QVFeedStorageServiceImplementation::Outcome
QVFeedStorageServiceImplementation::applyNextPage(std::optional<Blocks> blocks,
                                                  std::optional<QVFeedPaging> paging,
                                                  std::optional<QVError> error) {
    // A failed page leaves the cursor where it was, so the next call asks for it again.
    if (error) return {std::nullopt, std::move(error)};
    Blocks page = blocks.value_or(Blocks());
    const QVFeedPaging answer = paging.value_or(QVFeedPaging());
    if (!page.empty()) {
        Blocks all = feedBlocks_.value_or(Blocks());
        all.insert(all.end(), page.begin(), page.end());
        setFeedBlocks(std::move(all), true);
        // The cursor moves only with a page that has blocks. After an empty answer at 40 it stays
        // at 40: isOnLastPage_ is true, yet nextChunkStep still allows another request from there.
        paging_ = answer;
    }
    isOnLastPage_ = page.empty() || answer.sequenceNumber == 0;
    return {std::move(page), std::nullopt};
}

void QVFeedStorageServiceImplementation::setFeedBlocks(std::optional<Blocks> blocks, bool cache) {
    feedBlocks_ = std::move(blocks);
    // Cleared first so that the flat list never outlives its blocks when they are set to none; in
    // that case the cache is not touched.
    feedObjects_.reset();
    if (!feedBlocks_) return;
    // Rebuilt from all blocks on every change, which keeps indexOfContentObject in step with the
    // blocks.
    feedObjects_ = QVContentObjects::feedObjectsOfBlocks(*feedBlocks_);
    if (cache) {
        QVRequired(*this, cacheService, "cacheService")
            .cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
                kFeedListIdentifier, QVContentObjects::baseObjects(*feedBlocks_), nullptr);
    }
}
