/*
 * Turns the search screen's requests into calls on the search main storage and passes the replies
 * to the output. Last searches are read and delivered within the call. Results and suggestions
 * come through completions that hold the interactor weakly, so a reply that arrives after the
 * interactor or its output has gone is dropped. Each of those replies carries back the term or
 * text it was asked with.
 */
#include "Classes/Presentation/Modules/SearchMain/Interactor/QVSearchMainInteractor.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/BusinessLogic/Services/SearchMainStorage/QVSearchMainStorageService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/SearchMain/Interactor/QVSearchMainInteractorOutput.h"

QVSearchMainStorageService& QVSearchMainInteractor::storage() {
    return QVRequired(*this, searchMainStorageService, "searchMainStorageService");
}

void QVSearchMainInteractor::fetchLastSearches() {
    if (auto out = output.lock()) out->didFetchLastSearches(storage().lastSearches());
}

void QVSearchMainInteractor::fetchSearchResultsWithSearchTerm(
    const std::shared_ptr<QVSearchTerm>& term) {
    // The term has to be stored first, because the fetch below is not given one.
    storage().setSearchTerm(term);
    storage().fetchInitialSearchBlocksWithCompletion(
        [weak = weak_from_this(), term](std::optional<QVSearchMainStorageService::Blocks> blocks,
                                        std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            // An error takes precedence: blocks that came with it are not delivered.
            if (error) {
                out->didReceiveError(*error, term);
                return;
            }
            QVSearchMainInteractorOutput::Blocks searchBlocks;
            // Missing blocks count as an empty list, so the output still gets its reply. Blocks of
            // another type are left out: three blocks, one of them not a QVSearchBlock, give two.
            for (const auto& block : blocks.value_or(QVSearchMainStorageService::Blocks{})) {
                if (auto searchBlock = std::dynamic_pointer_cast<QVSearchBlock>(block))
                    searchBlocks.push_back(searchBlock);
            }
            out->didFetchSearchResults(searchBlocks, term);
        });
}

void QVSearchMainInteractor::fetchSearchSuggestionsWithText(const std::string& text) {
    storage().fetchSearchSuggestionsWithTextCompletion(
        text,
        [weak = weak_from_this(), text](std::optional<QVSearchMainStorageService::Terms> terms,
                                        std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error)
                out->didFailToFetchSearchSuggestionsWithError(*error, text);
            else
                out->didFetchSearchSuggestionsForText(
                    terms.value_or(QVSearchMainStorageService::Terms{}), text);
        });
}

size_t QVSearchMainInteractor::indexOfObject(const std::shared_ptr<QVBaseObject>& object) {
    return storage().indexOfContentObject(object);
}
