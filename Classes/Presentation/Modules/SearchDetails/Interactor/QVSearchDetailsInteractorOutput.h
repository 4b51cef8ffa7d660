/*
 * Answers to a fetch of the first page or of a next one, each ending either in that page's objects
 * or in an error, so the receiver knows which loading animation to end.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <vector>

class QVFeedObject;

class QVSearchDetailsInteractorOutput {
public:
    using SearchObjects = std::vector<std::shared_ptr<QVFeedObject>>;

    virtual ~QVSearchDetailsInteractorOutput() = default;

    virtual void didFetchFirstSearchResults(const SearchObjects& objects) = 0;
    virtual void didFetchNextSearchResults(const SearchObjects& objects) = 0;
    virtual void didFailToFetchFirstSearchResultsWithError(const QVError& error) = 0;
    virtual void didFailToFetchNextSearchResultsWithError(const QVError& error) = 0;
};
