/*
 * Receives what the interactor's fetches bring back. Results and suggestions each have a success
 * and a failure call, and a finished fetch makes one of the two, not both.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <string>
#include <vector>

class QVSearchBlock;
class QVSearchTerm;

// Results and their errors name the term they answer, so a screen can drop another search's.
class QVSearchMainInteractorOutput {
public:
    using Blocks = std::vector<std::shared_ptr<QVSearchBlock>>;
    using Terms = std::vector<std::shared_ptr<QVSearchTerm>>;

    virtual ~QVSearchMainInteractorOutput() = default;

    // Carries no key to match, since it arrives while the request for it is still running.
    virtual void didFetchLastSearches(const Terms& lastSearches) = 0;
    virtual void didFetchSearchResults(const Blocks& blocks,
                                       const std::shared_ptr<QVSearchTerm>& term) = 0;
    virtual void didReceiveError(const QVError& error,
                                 const std::shared_ptr<QVSearchTerm>& term) = 0;
    // The text is the one the suggestions were asked for, not necessarily what the search field
    // holds by now.
    virtual void didFetchSearchSuggestionsForText(const Terms& suggestions,
                                                  const std::string& text) = 0;
    virtual void didFailToFetchSearchSuggestionsWithError(const QVError& error,
                                                          const std::string& text) = 0;
};
