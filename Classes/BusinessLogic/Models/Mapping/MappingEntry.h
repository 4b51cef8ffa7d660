#pragma once

#include "Platform/Foundation/JSONView.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class JSONTextWriter;
class ObjectMappingProtocol;

// One row of an object mapping: a JSON key path and how its value reaches one field.
class MappingEntry {
public:
    MappingEntry(std::string keyPath, bool relationship);
    virtual ~MappingEntry() = default;
    MappingEntry(const MappingEntry&) = delete;
    MappingEntry& operator=(const MappingEntry&) = delete;

    const std::string& keyPath() const { return keyPath_; }
    // The dotted key path split at its dots: "action.type" reads "type" inside "action".
    const std::vector<std::string>& keyPathComponents() const { return components_; }
    // Nested objects are filled after the plain fields, so a field set from a nested object wins.
    bool isRelationship() const { return relationship_; }

    // Applies the value found at the key path; never called for an absent key.
    virtual void read(ObjectMappingProtocol& object, platform::JSONView value) const = 0;
    // The field's JSON form; false when the field holds no value and is left out.
    virtual bool write(const ObjectMappingProtocol& object, nlohmann::json& value) const = 0;
    // The same JSON form written as text; false, having written nothing, when it is left out.
    virtual bool writeText(const ObjectMappingProtocol& object, JSONTextWriter& writer) const = 0;

private:
    std::string keyPath_;
    std::vector<std::string> components_;
    bool relationship_;
};
