#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

#include "Classes/BusinessLogic/Models/Mapping/MappingEntry.h"

#include <nlohmann/json.hpp>

namespace {

const nlohmann::json* valueAtKeyPath(const nlohmann::json& object,
                                     const std::vector<std::string>& components) {
    const nlohmann::json* value = &object;
    for (const auto& component : components) {
        if (!value->is_object()) return nullptr;
        auto found = value->find(component);
        if (found == value->end()) return nullptr;
        value = &*found;
    }
    return value;
}

void setValueAtKeyPath(nlohmann::json& object, const std::vector<std::string>& components,
                       nlohmann::json value) {
    nlohmann::json* target = &object;
    for (size_t i = 0; i + 1 < components.size(); ++i) {
        target = &(*target)[components[i]];
        if (!target->is_object()) *target = nlohmann::json::object();
    }
    (*target)[components.back()] = std::move(value);
}

} // namespace

ObjectMapping::ObjectMapping(const Entries& entries) {
    for (const auto& entry : entries)
        add(entry);
}

ObjectMapping ObjectMapping::extending(const ObjectMapping& base, const Entries& entries) {
    ObjectMapping mapping;
    mapping.entries_ = base.entries_;
    for (const auto& entry : entries)
        mapping.add(entry);
    return mapping;
}

void ObjectMapping::add(const std::shared_ptr<const MappingEntry>& entry) {
    for (auto& existing : entries_) {
        if (existing->keyPath() == entry->keyPath()) {
            existing = entry;
            return;
        }
    }
    entries_.push_back(entry);
}

void ObjectMapping::fill(ObjectMappingProtocol& object, const nlohmann::json& properties) const {
    if (!properties.is_object()) return;
    for (bool relationships : {false, true}) {
        for (const auto& entry : entries_) {
            if (entry->isRelationship() != relationships) continue;
            const nlohmann::json* value = valueAtKeyPath(properties, entry->keyPathComponents());
            if (!value) continue;
            try {
                entry->read(object, *value);
            } catch (const nlohmann::json::exception&) {
                // A value of a type the field cannot take counts as absent.
            }
        }
    }
}

nlohmann::json ObjectMapping::serialize(const ObjectMappingProtocol& object) const {
    nlohmann::json dictionary = nlohmann::json::object();
    for (const auto& entry : entries_) {
        nlohmann::json value;
        if (entry->write(object, value))
            setValueAtKeyPath(dictionary, entry->keyPathComponents(), std::move(value));
    }
    return dictionary;
}
