#pragma once

#include "Platform/UI/TextRange.h"

#include <memory>
#include <string>

namespace platform {

class SearchBar;

// Asked and told about a search bar's editing and buttons. Every answer defaults to yes.
class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;

    virtual bool
    searchBarShouldBeginEditing([[maybe_unused]] const std::shared_ptr<SearchBar>& searchBar) {
        return true;
    }
    virtual void
    searchBarTextDidBeginEditing([[maybe_unused]] const std::shared_ptr<SearchBar>& searchBar) {}
    virtual bool
    searchBarShouldEndEditing([[maybe_unused]] const std::shared_ptr<SearchBar>& searchBar) {
        return true;
    }
    virtual void
    searchBarTextDidEndEditing([[maybe_unused]] const std::shared_ptr<SearchBar>& searchBar) {}
    virtual bool searchBarShouldChangeTextInRangeReplacementText(
        [[maybe_unused]] const std::shared_ptr<SearchBar>& searchBar,
        [[maybe_unused]] TextRange range, [[maybe_unused]] const std::string& text) {
        return true;
    }
    // Typing, deleting or clearing changed the text.
    virtual void
    searchBarTextDidChange([[maybe_unused]] const std::shared_ptr<SearchBar>& searchBar,
                           [[maybe_unused]] const std::string& searchText) {}
    // The keyboard's search (return) key.
    virtual void
    searchBarSearchButtonClicked([[maybe_unused]] const std::shared_ptr<SearchBar>& searchBar) {}
    virtual void
    searchBarCancelButtonClicked([[maybe_unused]] const std::shared_ptr<SearchBar>& searchBar) {}
};

} // namespace platform
