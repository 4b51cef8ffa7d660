/*
 * Interface through which the presenter asks for search data and for an object's index in the
 * storage.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class QVBaseObject;
class QVSearchTerm;

class QVSearchMainInteractorInput {
public:
    virtual ~QVSearchMainInteractorInput() = default;

    // Answers before returning.
    virtual void fetchLastSearches() = 0;
    // The reply brings back this same pointer, which is how the presenter tells one search from
    // another.
    virtual void fetchSearchResultsWithSearchTerm(const std::shared_ptr<QVSearchTerm>& term) = 0;
    virtual void fetchSearchSuggestionsWithText(const std::string& text) = 0;
    virtual size_t indexOfObject(const std::shared_ptr<QVBaseObject>& object) = 0;
};
