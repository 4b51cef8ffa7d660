#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QVBaseObject;

// Full content objects from their dictionaries, by the type word. Holds no state; the service
// registry keeps one.
class QVContentObjectsFactory {
public:
    // The full object of the class of the dictionary's "type", filled from the whole dictionary;
    // for any other word, or none, a chat when the dictionary has a "chatId" member, otherwise
    // none. Anything but a dictionary gives none.
    std::shared_ptr<QVBaseObject>
    contentObjectWithDictionary(const nlohmann::json& dictionary) const;
    // The registered class name for one of the eight content type words, none for any other
    // word (there is no chat case).
    std::optional<std::string> contentObjectClassWithType(std::string_view type) const;
};
