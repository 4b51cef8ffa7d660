#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

class JSONTextWriter;
class MappingEntry;
class ObjectMappingProtocol;

// How the fields of one class correspond to the keys of a JSON object: one entry per key path.
// A class builds its mapping once, from its base class's mapping plus its own entries; an entry
// for a key path the base already maps replaces it, so one JSON key fills exactly one field.
class ObjectMapping {
public:
    using Entries = std::vector<std::shared_ptr<const MappingEntry>>;

    explicit ObjectMapping(const Entries& entries);
    static ObjectMapping extending(const ObjectMapping& base, const Entries& entries);

    // Fills from a JSON object: absent keys leave their fields alone, so filling merges.
    // Anything but a JSON object leaves the object as it is.
    void fill(ObjectMappingProtocol& object, const nlohmann::json& properties) const;
    // Only fields that hold a value are written; dotted key paths become nested objects.
    nlohmann::json serialize(const ObjectMappingProtocol& object) const;
    // The same object written as JSON text, byte for byte as serialize() and a compact dump.
    void writeText(const ObjectMappingProtocol& object, JSONTextWriter& writer) const;

private:
    // A key of the serialised object: a field, or an object of the dotted paths below it.
    // Siblings are sorted as the JSON object's keys are.
    struct TextNode {
        std::string key;
        std::string quotedKey;
        const MappingEntry* entry = nullptr;
        std::vector<TextNode> children;
    };

    ObjectMapping() = default;
    void add(const std::shared_ptr<const MappingEntry>& entry);
    void buildTextNodes();
    static bool writeNodes(const std::vector<TextNode>& nodes, const ObjectMappingProtocol& object,
                           JSONTextWriter& writer);

    Entries entries_;
    std::vector<TextNode> textNodes_;
    // False when one key path lies inside another field ("a" and "a.b"): serialize() then
    // decides by the order of the entries, and text is written from its result.
    bool textNodesComplete_ = false;
};
