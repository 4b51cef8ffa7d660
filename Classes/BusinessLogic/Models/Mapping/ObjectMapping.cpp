#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Classes/BusinessLogic/Models/Mapping/MappingEntry.h"
#include "Platform/Foundation/JSON.h"

#include <algorithm>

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
    buildTextNodes();
}

ObjectMapping ObjectMapping::extending(const ObjectMapping& base, const Entries& entries) {
    ObjectMapping mapping;
    mapping.entries_ = base.entries_;
    for (const auto& entry : entries)
        mapping.add(entry);
    mapping.buildTextNodes();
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

void ObjectMapping::buildTextNodes() {
    textNodes_.clear();
    textNodesComplete_ = true;
    for (const auto& entry : entries_) {
        auto* level = &textNodes_;
        const auto& components = entry->keyPathComponents();
        for (size_t i = 0; i < components.size(); ++i) {
            const bool last = i + 1 == components.size();
            auto node = std::find_if(level->begin(), level->end(), [&](const TextNode& candidate) {
                return candidate.key == components[i];
            });
            if (node == level->end()) {
                level->push_back(
                    {components[i], JSONTextWriter::quoted(components[i]), nullptr, {}});
                node = level->end() - 1;
            } else if (last || node->entry) {
                textNodesComplete_ = false;
                textNodes_.clear();
                return;
            }
            if (last) node->entry = entry.get();
            level = &node->children;
        }
    }
    const auto sort = [](auto& self, std::vector<TextNode>& nodes) -> void {
        std::sort(nodes.begin(), nodes.end(),
                  [](const TextNode& a, const TextNode& b) { return a.key < b.key; });
        for (auto& node : nodes)
            self(self, node.children);
    };
    sort(sort, textNodes_);
}

void ObjectMapping::writeText(const ObjectMappingProtocol& object, JSONTextWriter& writer) const {
    if (!textNodesComplete_) {
        writer.value(serialize(object));
        return;
    }
    writeNodes(textNodes_, object, writer);
}

bool ObjectMapping::writeNodes(const std::vector<TextNode>& nodes,
                               const ObjectMappingProtocol& object, JSONTextWriter& writer) {
    writer.beginObject();
    bool wrote = false;
    for (const auto& node : nodes) {
        const auto mark = writer.mark();
        writer.quotedKey(node.quotedKey);
        const bool written = node.entry ? node.entry->writeText(object, writer)
                                        : writeNodes(node.children, object, writer);
        if (written) {
            wrote = true;
        } else {
            writer.rewind(mark);
        }
    }
    writer.endObject();
    return wrote;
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
