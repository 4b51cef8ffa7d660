#pragma once

#include "Platform/Foundation/JSON.h"

#include <map>
#include <string>
#include <vector>

namespace server {

// One content object of the catalogue: its light reference (what lists carry) and its full
// object (what its page loads), both in the client's JSON form. The people it lists are kept as
// profile ids and filled in when it is answered, so they show the profiles as they are now.
struct ContentItem {
    std::string uniqueID;
    std::string type;
    std::string slug;
    std::string title;
    // Lower-case text that a search matches against.
    std::string searchText;
    std::string contentURL;
    std::string imageURL;
    nlohmann::json reference;
    nlohmann::json object;
    // Keys of `object` whose value is a list of people, by profile id.
    std::map<std::string, std::vector<std::string>> people;
};

} // namespace server
