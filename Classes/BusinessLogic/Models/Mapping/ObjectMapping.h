#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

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

private:
    ObjectMapping() = default;
    void add(const std::shared_ptr<const MappingEntry>& entry);

    Entries entries_;
};
