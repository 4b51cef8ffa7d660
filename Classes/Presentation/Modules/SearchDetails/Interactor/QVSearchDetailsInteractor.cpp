/*
 * Fetches search results page by page from the storage service and passes them to the output as a
 * flat list of feed objects. The first fetch creates the search term and gives it to the storage;
 * later pages and the index and availability questions rely on what the storage then holds. Both
 * completions hold the interactor weakly and end silently if it or the output is gone.
 */
#include "Classes/Presentation/Modules/SearchDetails/Interactor/QVSearchDetailsInteractor.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Services/SearchDetailsStorage/QVSearchDetailsStorageService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/SearchDetails/Interactor/QVSearchDetailsInteractorOutput.h"

namespace {

// A first page that joined a running next page receives every stored block: all of them count.
QVSearchDetailsInteractorInput::SearchObjects
searchDetailsObjectsOfBlocks(const std::optional<QVSearchDetailsStorageService::Blocks>& blocks) {
    QVSearchDetailsInteractorInput::SearchObjects objects;
    // Absent blocks count as an empty list, so a completion with neither blocks nor error reports
    // success with no objects.
    for (const auto& block : blocks.value_or(QVSearchDetailsStorageService::Blocks{})) {
        auto searchBlock = std::dynamic_pointer_cast<QVSearchBlock>(block);
        // Blocks of other kinds are skipped: search blocks with 3 and 2 objects and one other
        // block give 5 objects, in block order.
        if (!searchBlock) continue;
        for (const auto& object : searchBlock->getSearchObjects())
            objects.push_back(object);
    }
    return objects;
}

} // namespace

QVSearchDetailsStorageService& QVSearchDetailsInteractor::storage() {
    return QVRequired(*this, searchDetailsStorageService, "searchDetailsStorageService");
}

void QVSearchDetailsInteractor::fetchFirstSearchResultsWithQueryType(
    const std::string& query, const std::optional<std::string>& type) {
    searchTerm_ = QVSearchTerm::createWithString(query);
    // Set before the term goes to the storage, so the storage receives it complete; without a type
    // the filter is empty.
    searchTerm_->filter = type;
    // Has to come before the fetch, which takes no query of its own and works from the stored
    // term.
    storage().setSearchTerm(searchTerm_);
    storage().fetchInitialSearchBlocksWithCompletion(
        [weak = weak_from_this()](std::optional<QVSearchDetailsStorageService::Blocks> blocks,
                                  std::optional<QVError> error) {
            auto self = weak.lock();
            // The interactor is locked first because the output is its member; both then stay
            // alive for the rest of the call.
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error)
                out->didFailToFetchFirstSearchResultsWithError(*error);
            else
                out->didFetchFirstSearchResults(searchDetailsObjectsOfBlocks(blocks));
        });
}

// Ignores both arguments: the storage continues with the term set by the first fetch, so that
// fetch has to come first.
void QVSearchDetailsInteractor::fetchNextSearchResultsWithQueryType(
    const std::string&, const std::optional<std::string>&) {
    storage().fetchNextSearchBlocksWithCompletion(
        [weak = weak_from_this()](std::optional<QVSearchDetailsStorageService::Blocks> blocks,
                                  std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error)
                out->didFailToFetchNextSearchResultsWithError(*error);
            else
                out->didFetchNextSearchResults(searchDetailsObjectsOfBlocks(blocks));
        });
}

size_t QVSearchDetailsInteractor::indexOfObject(const std::shared_ptr<QVBaseObject>& object) {
    return storage().indexOfContentObject(object);
}

bool QVSearchDetailsInteractor::isNextPageAvailable() {
    return storage().canFetchNextContentChunk();
}

std::optional<QVSearchDetailsInteractorInput::SearchObjects>
QVSearchDetailsInteractor::loadedSearchResults() {
    // The storage may have been given another term since this interactor's first fetch, and
    // objects found for that term must not pass as results of this one.
    if (!searchTerm_ || storage().searchTerm() != searchTerm_) return std::nullopt;
    auto loaded = storage().currentContentChunk();
    // No value means nothing is loaded for this search, which callers can tell apart from a loaded
    // but empty list.
    if (!loaded) return std::nullopt;
    SearchObjects objects;
    for (const auto& object : *loaded) {
        // Content that is not a feed object is left out, so the list can be shorter than the
        // stored chunk.
        if (auto feedObject = std::dynamic_pointer_cast<QVFeedObject>(object))
            objects.push_back(feedObject);
    }
    return objects;
}
