#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBaseObject;
class QVFeedObject;

class QVSearchDetailsInteractorInput {
public:
    using SearchObjects = std::vector<std::shared_ptr<QVFeedObject>>;

    virtual ~QVSearchDetailsInteractorInput() = default;

    virtual void fetchFirstSearchResultsWithQueryType(const std::string& query,
                                                      const std::optional<std::string>& type) = 0;
    virtual void fetchNextSearchResultsWithQueryType(const std::string& query,
                                                     const std::optional<std::string>& type) = 0;
    virtual size_t indexOfObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual bool isNextPageAvailable() = 0;
    // Every result the storage holds for this screen's search, the pages the content pager
    // loaded included; none while it holds another search's.
    virtual std::optional<SearchObjects> loadedSearchResults() = 0;
};
