/*
 * Holds the results of the current search and makes sure that a late answer never replaces a newer
 * one. Each search takes a number from sent_, and its answer is compared with the last number
 * before a reset and with the newest number already answered; just an answer that passes both
 * checks changes the blocks, objects or error. The content methods return the flat object list
 * derived from the same blocks, while suggestions and last searches go straight to the search
 * service.
 */
#include "Classes/BusinessLogic/Services/SearchMainStorage/QVSearchMainStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Net/URLError.h"

void QVSearchMainStorageServiceImplementation::fetchInitialSearchBlocksWithCompletion(
    BlocksCompletion completion) {
    // Taken before the request goes out, so the answer can be placed in order however late it
    // comes.
    const uint64_t search = ++sent_;
    auto term = searchTerm_ ? searchTerm_ : std::make_shared<QVSearchTerm>();
    QVRequired(*this, searchService, "searchService")
        .fetchSearchResultsWithSearchTermCompletion(
            term, [weak = weak_from_this(), search, done = std::move(completion).block()](
                      std::optional<Blocks> blocks, std::optional<QVError> error) {
                auto self = weak.lock();
                // With the storage gone there is nothing to update, but the caller still gets the
                // plain answer.
                if (!self) {
                    done(std::move(blocks), std::move(error));
                    return;
                }
                // This needs its own check: reset sets answered_ to sent_, so the last search sent
                // before it would pass the comparison below. With three searches sent before a
                // reset, answers 1 to 3 get the signed-out error and search 4 is accepted.
                if (search <= self->sentBeforeReset_) {
                    done(std::nullopt, QVSignOutObserver::signedOutError());
                    return;
                }
                // If searches 1 and 2 are under way and 2 answers first, answered_ is 2 and the
                // answer to 1 is reported as cancelled. If 1 answers first, it is shown until 2
                // replaces it.
                if (search < self->answered_) {
                    done(std::nullopt, platform::URLError::withCode(platform::kURLErrorCancelled));
                    return;
                }
                // Set before the error check, so a failed newer search also shuts out older
                // answers. The earlier blocks stay in that case.
                self->answered_ = search;
                if (error) {
                    self->error_ = error;
                    done(std::nullopt, std::move(error));
                    return;
                }
                self->searchBlocks_ = blocks.value_or(Blocks());
                // Derived from the blocks just stored, so both lists describe the same search.
                self->searchObjects_ =
                    QVContentObjects::searchObjectsOfBlocks(*self->searchBlocks_);
                self->error_.reset();
                done(self->searchBlocks_, std::nullopt);
            });
}

void QVSearchMainStorageServiceImplementation::fetchCurrentSearchBlocksWithCompletion(
    BlocksCompletion completion) {
    completion(searchBlocks_, std::nullopt);
}

void QVSearchMainStorageServiceImplementation::fetchNextSearchBlocksWithCompletion(
    BlocksCompletion completion) {
    completion(std::nullopt, std::nullopt);
}

void QVSearchMainStorageServiceImplementation::fetchSearchSuggestionsWithTextCompletion(
    const std::string& text, QVCompletion<std::optional<Terms>> completion) {
    QVRequired(*this, searchService, "searchService")
        .fetchSearchSuggestionsWithTextCompletion(text, std::move(completion));
}

QVSearchMainStorageService::Terms QVSearchMainStorageServiceImplementation::lastSearches() {
    return QVRequired(*this, searchService, "searchService").lastSearches();
}

void QVSearchMainStorageServiceImplementation::fetchInitialContentChunkWithCompletion(
    ContentCompletion completion) {
    // Hands over the stored objects in place of the blocks, so a failed or cancelled search
    // delivers the current objects together with its error.
    fetchInitialSearchBlocksWithCompletion(
        [weak = weak_from_this(), done = std::move(completion).block()](auto, auto error) {
            auto self = weak.lock();
            done(self ? self->searchObjects_ : std::nullopt, std::move(error));
        });
}

void QVSearchMainStorageServiceImplementation::fetchCurrentContentChunkWithCompletion(
    ContentCompletion completion) {
    completion(searchObjects_, std::nullopt);
}

void QVSearchMainStorageServiceImplementation::fetchNextContentChunkWithCompletion(
    ContentCompletion completion) {
    completion(std::nullopt, std::nullopt);
}

// Moves the marks up to the last number sent and leaves sent_ growing. Setting the counters back
// to zero would let an answer from before the reset pass as a new one.
void QVSearchMainStorageServiceImplementation::reset() {
    sentBeforeReset_ = sent_;
    answered_ = sent_;
    searchTerm_.reset();
    searchBlocks_.reset();
    searchObjects_.reset();
    error_.reset();
}

// Searches the flat list across all blocks, so the index counts objects, not blocks.
size_t QVSearchMainStorageServiceImplementation::indexOfContentObject(
    const std::shared_ptr<QVBaseObject>& object) const {
    return QVContentObjects::indexOfObject(searchObjects_, object);
}
