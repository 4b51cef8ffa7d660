/*
 * Declares the search service on top of the base service's requests, with the persistent storage
 * as its one injected collaborator.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchService.h"

#include <cstddef>

class QVPersistentStorage;

// The last searches live under "last_searches" of the persistent storage. Answers are never
// written to the console: they carry the member's search.
class QVSearchServiceImplementation final : public QVBaseService, public QVSearchService {
public:
    // Applied when a term is stored, not when the list is read, so a longer stored list shrinks at
    // the next search.
    static constexpr size_t kLastSearchesCount = 5;
    // Changing this key makes terms stored under the old one unreachable.
    static constexpr const char* kLastSearchesKey = "last_searches";

    // Needed by the search by term and by both last-search methods; suggestions and paged results
    // do without it.
    std::shared_ptr<QVPersistentStorage> persistentStorage;

    Terms lastSearches() override;
    void removeLastSearches() override;
    void fetchSearchResultsWithSearchTermCompletion(const std::shared_ptr<QVSearchTerm>& term,
                                                    BlocksCompletion completion) override;
    void fetchSearchSuggestionsWithTextCompletion(
        const std::string& text, QVCompletion<std::optional<Terms>> completion) override;
    void fetchSearchResultsWithQueryFilterFromLimitCompletion(
        const std::optional<std::string>& query, const std::optional<std::string>& filter,
        int64_t from, int64_t limit, PageCompletion completion) override;

private:
    void storeSearchTerm(const std::shared_ptr<QVSearchTerm>& term);
};
