#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVFeedObject;

// One titled section of search results, all of one kind. Value reads carry the prefix get because
// the blocks keep public fields under the plain names.
class QVSearchBlock {
public:
    virtual ~QVSearchBlock() = default;

    // The localised title of the kind, whatever the block's own fields say.
    virtual std::string getTitle() const = 0;
    // The kind's type word, the same word the search takes as a filter.
    virtual std::optional<std::string> getType() const = 0;
    virtual std::vector<std::shared_ptr<QVFeedObject>> getSearchObjects() const = 0;
};
