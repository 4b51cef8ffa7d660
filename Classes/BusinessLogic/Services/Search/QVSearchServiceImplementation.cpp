/*
 * Runs searches and suggestions as network requests and keeps the member's recent terms as an
 * archived array in persistent storage. A search by term first stores the term, then asks for all
 * block kinds, while the paged search sends its filter, offset and limit and stores nothing. Both
 * pass their blocks through the same filter before the completion sees them. On an error the
 * completions get no value, just the error.
 */
#include "Classes/BusinessLogic/Services/Search/QVSearchServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Requests/Requests/Search/QVSearchAutocompleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Search/QVSearchRequest.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Platform/Foundation/JSON.h"

#include <algorithm>

namespace {

// A block that is not a QVSearchBlock is removed, and so is a null pointer, because dynamic_cast
// of null gives null. The rest keep their order.
QVSearchService::Blocks searchBlocksOf(QVSearchService::Blocks blocks) {
    std::erase_if(blocks, [](const auto& block) {
        return dynamic_cast<const QVSearchBlock*>(block.get()) == nullptr;
    });
    return blocks;
}

// Moves the first people block to the front with a rotation, which leaves the others in order: [A,
// People, B] becomes [People, A, B]. Without a people block the list stays as it is.
QVSearchService::Blocks withPeopleFirst(QVSearchService::Blocks blocks) {
    auto people = std::find_if(blocks.begin(), blocks.end(), [](const auto& block) {
        return dynamic_cast<const QVFeedBlockPeople*>(block.get()) != nullptr;
    });
    if (people != blocks.end()) std::rotate(blocks.begin(), people, std::next(people));
    return blocks;
}

} // namespace

// Gives an empty list when nothing is stored or the stored value is not an array. An archive that
// does not restore to a QVSearchTerm is skipped, so one bad entry does not cost the others.
QVSearchService::Terms QVSearchServiceImplementation::lastSearches() {
    Terms terms;
    auto stored =
        QVRequired(*this, persistentStorage, "persistentStorage").objectForKey(kLastSearchesKey);
    if (!stored || !stored->is_array()) return terms;
    for (const auto& archive : *stored) {
        if (auto term =
                std::dynamic_pointer_cast<QVSearchTerm>(BaseObject::objectWithArchive(archive)))
            terms.push_back(std::move(term));
    }
    return terms;
}

void QVSearchServiceImplementation::fetchSearchResultsWithSearchTermCompletion(
    const std::shared_ptr<QVSearchTerm>& term, BlocksCompletion completion) {
    // Storing comes before the request, so the term is kept even if the search fails. The term
    // must not be null: it is dereferenced here and again when the parameters are filled.
    storeSearchTerm(term);
    request<QVSearchRequest>()->perform(
        [&](QVSearchRequestParameters& parameters) { parameters.query = term->string; },
        [done = std::move(completion).block()](Blocks blocks, int64_t,
                                               std::optional<QVError> error) {
            if (error) {
                done(std::nullopt, std::move(error));
                return;
            }
            done(searchBlocksOf(withPeopleFirst(std::move(blocks))), std::nullopt);
        });
}

void QVSearchServiceImplementation::fetchSearchSuggestionsWithTextCompletion(
    const std::string& text, QVCompletion<std::optional<Terms>> completion) {
    request<QVSearchAutocompleteRequest>()->perform(
        [&](QVAutocompleteRequestParameters& parameters) { parameters.query = text; },
        [done = std::move(completion).block()](std::vector<std::string> suggestions,
                                               std::optional<QVError> error) {
            if (error) {
                done(std::nullopt, std::move(error));
                return;
            }
            Terms terms;
            // The server answers with plain strings; each becomes a term of its own, in the same
            // order.
            for (auto& suggestion : suggestions)
                terms.push_back(QVSearchTerm::createWithString(std::move(suggestion)));
            done(std::move(terms), std::nullopt);
        });
}

void QVSearchServiceImplementation::fetchSearchResultsWithQueryFilterFromLimitCompletion(
    const std::optional<std::string>& query, const std::optional<std::string>& filter, int64_t from,
    int64_t limit, PageCompletion completion) {
    request<QVSearchRequest>()->perform(
        [&](QVSearchRequestParameters& parameters) {
            parameters.query = query;
            parameters.filters = filter;
            parameters.from = from;
            parameters.limit = limit;
        },
        [done = std::move(completion).block()](Blocks blocks, int64_t next,
                                               std::optional<QVError> error) {
            if (error) {
                done(std::nullopt, nullptr, std::move(error));
                return;
            }
            // Just the offset is taken from the answer; the limit stays at QVPaging's default.
            auto paging = std::make_shared<QVPaging>();
            // A negative offset becomes 0, which the details storage reads as "no further page":
            // -1 gives 0, while 20 stays 20.
            paging->from = std::max<int64_t>(next, 0);
            done(searchBlocksOf(std::move(blocks)), std::move(paging), std::nullopt);
        });
}

void QVSearchServiceImplementation::removeLastSearches() {
    // Writes an empty array in place of the old one, which lastSearches then reads back as an
    // empty list.
    QVRequired(*this, persistentStorage, "persistentStorage")
        .setObjectForKey(nlohmann::json::array(), kLastSearchesKey);
}

// Puts the term first, drops an equal older entry and cuts the list to five. With [a, b, c, d, e]
// stored, searching c gives [c, a, b, d, e], and searching f gives [f, a, b, c, d].
void QVSearchServiceImplementation::storeSearchTerm(const std::shared_ptr<QVSearchTerm>& term) {
    Terms terms = lastSearches();
    // Removal has to come before the insertion; after it, the new term would match itself and be
    // erased too.
    std::erase_if(terms, [&](const auto& stored) { return stored->isEqual(*term); });
    terms.insert(terms.begin(), term);
    if (terms.size() > kLastSearchesCount) terms.resize(kLastSearchesCount);
    nlohmann::json archives = nlohmann::json::array();
    for (const auto& stored : terms)
        archives.push_back(stored->archivedValue());
    persistentStorage->setObjectForKey(archives, kLastSearchesKey);
}
