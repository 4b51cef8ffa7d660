/*
 * Pages through the results of one search term and keeps them twice, as blocks and as a flat list
 * of their objects. Block fetches go to the chunk fetcher, which calls back into requestFirstChunk
 * or requestNextChunk; both lead to requestPage, and its answer passes through applyPage before
 * the reply goes out. The content methods wrap the block methods and translate blocks into
 * objects. A generation number, raised at each reset, keeps answers to older requests from
 * changing the state.
 */
#include "Classes/BusinessLogic/Services/SearchDetailsStorage/QVSearchDetailsStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

void QVSearchDetailsStorageServiceImplementation::fetchInitialSearchBlocksWithCompletion(
    BlocksCompletion completion) {
    chunks_.fetchFirstChunk(std::move(completion));
}

// Answers from memory without a request; the value is empty until a first page has arrived and
// again after a reset.
void QVSearchDetailsStorageServiceImplementation::fetchCurrentSearchBlocksWithCompletion(
    BlocksCompletion completion) {
    completion(searchBlocks_, std::nullopt);
}

void QVSearchDetailsStorageServiceImplementation::fetchNextSearchBlocksWithCompletion(
    BlocksCompletion completion) {
    chunks_.fetchNextChunk(std::move(completion));
}

void QVSearchDetailsStorageServiceImplementation::fetchInitialContentChunkWithCompletion(
    ContentCompletion completion) {
    // The blocks passed in are ignored, because applyPage has already refreshed searchObjects_ by
    // the time a page is reported. After a failed first page the earlier objects, if there are
    // any, are delivered together with the error.
    fetchInitialSearchBlocksWithCompletion(
        [weak = weak_from_this(), done = std::move(completion).block()](auto, auto error) {
            auto self = weak.lock();
            done(self ? self->searchObjects_ : std::nullopt, std::move(error));
        });
}

void QVSearchDetailsStorageServiceImplementation::fetchCurrentContentChunkWithCompletion(
    ContentCompletion completion) {
    completion(searchObjects_, std::nullopt);
}

void QVSearchDetailsStorageServiceImplementation::fetchNextContentChunkWithCompletion(
    ContentCompletion completion) {
    fetchNextSearchBlocksWithCompletion(
        [done = std::move(completion).block()](std::optional<Blocks> page, auto error) {
            std::optional<ContentObjects> objects;
            // Converts just the new page, so the caller can append it; currentContentChunk gives
            // the whole list.
            if (page) objects = QVContentObjects::searchObjectsOfBlocks(*page);
            done(std::move(objects), std::move(error));
        });
}

size_t QVSearchDetailsStorageServiceImplementation::indexOfContentObject(
    const std::shared_ptr<QVBaseObject>& object) const {
    return QVContentObjects::indexOfObject(searchObjects_, object);
}

void QVSearchDetailsStorageServiceImplementation::reset() {
    // From here on, an answer to an earlier request finds a different generation and is turned
    // into the signed-out error.
    ++generation_;
    chunks_.reset();
    searchTerm_.reset();
    searchBlocks_.reset();
    searchObjects_.reset();
    paging_.reset();
    answered_ = false;
    error_.reset();
    isOnLastPage_ = false;
}

// Starts over with a fresh cursor but leaves the blocks in place until the page arrives. Clearing
// answered_ makes nextChunkStep ask for the first chunk again if this request fails.
void QVSearchDetailsStorageServiceImplementation::requestFirstChunk(Reply reply) {
    paging_ = std::make_shared<QVPaging>();
    answered_ = false;
    requestPage(std::move(reply), true);
}

void QVSearchDetailsStorageServiceImplementation::requestNextChunk(Reply reply) {
    requestPage(std::move(reply), false);
}

// The answered_ check comes first, because the offset of a fresh cursor did not come from the
// server and says nothing about further pages. After an answer, offset 0 means the last chunk and
// offset 20, for example, means another page.
QVNextChunkStep QVSearchDetailsStorageServiceImplementation::nextChunkStep() const {
    if (!paging_ || !answered_) return QVNextChunkStep::FirstChunk;
    if (paging_->from == 0) return QVNextChunkStep::LastChunk;
    return QVNextChunkStep::NextChunk;
}

// Needs a cursor in paging_: requestFirstChunk creates one, and nextChunkStep does not answer
// NextChunk without one. Without a term, a default QVSearchTerm is searched.
void QVSearchDetailsStorageServiceImplementation::requestPage(Reply reply, bool first) {
    auto term = searchTerm_ ? searchTerm_ : std::make_shared<QVSearchTerm>();
    QVRequired(*this, searchService, "searchService")
        .fetchSearchResultsWithQueryFilterFromLimitCompletion(
            term->string, term->filter, paging_->from, paging_->limit,
            [weak = weak_from_this(), reply = std::move(reply), generation = generation_,
             first](auto page, auto paging, auto error) {
                auto self = weak.lock();
                if (!self) return;
                // Checked before applyPage, so results of the member who signed out never reach
                // the emptied storage.
                if (generation != self->generation_) {
                    reply({std::nullopt, QVSignOutObserver::signedOutError()});
                    return;
                }
                reply(self->applyPage(first, std::move(page), std::move(paging), std::move(error)));
            });
}

// Updates the state from one answer and returns what the waiting callers get: all blocks for a
// first page, just the new ones for a next page. If page one brings two blocks and offset 20, and
// page two one block and offset 0, three blocks are stored, the second reply carries one, and
// isOnLastPage_ becomes true.
QVSearchDetailsStorageServiceImplementation::Outcome
QVSearchDetailsStorageServiceImplementation::applyPage(bool first, std::optional<Blocks> page,
                                                       std::shared_ptr<QVPaging> paging,
                                                       std::optional<QVError> error) {
    if (error) {
        // A failed next page leaves the cursor where it was, so paging goes on.
        if (first) error_ = error;
        return {std::nullopt, std::move(error)};
    }
    // An answer without blocks or paging is treated as an empty page with a default cursor.
    Blocks blocks = page.value_or(Blocks());
    if (!paging) paging = std::make_shared<QVPaging>();
    if (first) {
        setSearchBlocks(blocks);
        paging_ = paging;
        answered_ = true;
        error_.reset();
    } else if (!blocks.empty()) {
        // An empty next page skips this branch, so the blocks and the cursor stay as they were.
        Blocks all = searchBlocks_.value_or(Blocks());
        all.insert(all.end(), blocks.begin(), blocks.end());
        setSearchBlocks(std::move(all));
        paging_ = paging;
    }
    isOnLastPage_ = blocks.empty() || paging->from == 0;
    if (first) return {searchBlocks_, std::nullopt};
    return {std::move(blocks), std::nullopt};
}

void QVSearchDetailsStorageServiceImplementation::setSearchBlocks(Blocks blocks) {
    // The objects are derived before the blocks are moved away. Setting both here keeps the two
    // lists in step, which indexOfContentObject and the content methods rely on.
    searchObjects_ = QVContentObjects::searchObjectsOfBlocks(blocks);
    searchBlocks_ = std::move(blocks);
}
