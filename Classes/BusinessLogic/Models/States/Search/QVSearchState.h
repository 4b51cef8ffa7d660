#pragma once

#include <memory>
#include <optional>
#include <string>

class QVSearchTerm;

// The search screen's state.
class QVSearchState final {
public:
    // The term of the last search started; refreshes and the show-all screen use it.
    std::shared_ptr<QVSearchTerm> searchTerm;
    // What the member last typed; a picked term put into the bar does not change it.
    std::optional<std::string> currentText;
    // From a change to a non-empty typed text until a search starts.
    bool showsSuggestions = false;
    // From a change to an empty text (the last searches show) until a search starts: the answer
    // of an earlier search no longer belongs on screen.
    bool showsLastSearches = false;
};
