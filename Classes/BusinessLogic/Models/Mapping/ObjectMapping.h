#pragma once

#include "Platform/Foundation/JSONView.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class JSONTextWriter;
class MappingEntry;
class ObjectMappingProtocol;

// How the fields of one class correspond to the keys of a JSON object: one entry per key path.
// A class builds its mapping once, from its base class's mapping plus its own entries; an entry
// for a key path the base already maps replaces it, so one JSON key fills exactly one field.
// Classes keep their mapping for the life of the process and never destroy it: cache workers
// may still be archiving objects while the process exits.
class ObjectMapping {
public:
    using Entries = std::vector<std::shared_ptr<const MappingEntry>>;

    explicit ObjectMapping(const Entries& entries);
    static ObjectMapping extending(const ObjectMapping& base, const Entries& entries);

    // Fills from a JSON object: absent keys leave their fields alone, so filling merges.
    // Anything but a JSON object leaves the object as it is. One pass over the object's fields
    // finds each entry's value (the last of a repeated key); plain fields are then set before
    // nested objects, each group in the order of the entries.
    void fill(ObjectMappingProtocol& object, platform::JSONView properties) const;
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

    // A first key path component and the slot its value is found in.
    struct KeySlot {
        std::string key;
        uint32_t slot;
    };
    // A cell of the key table: its key's length and two words of its bytes, which tell apart keys
    // of up to 16 bytes without reading them again; a longer key is checked in keySlots_.
    struct SlotCell {
        uint64_t head;
        uint64_t tail;
        uint32_t size;
        uint32_t slot;
    };
    // An entry, in the order entries are applied, the slot of its first component, and whether
    // its key path goes on inside that component's value.
    struct EntryRead {
        const MappingEntry* entry;
        uint32_t slot;
        bool nested;
    };

    ObjectMapping() = default;
    void add(const std::shared_ptr<const MappingEntry>& entry);
    void build();
    void buildReads();
    void buildTextNodes();
    void buildSlotTable();
    // Applies a found value, a value the field cannot take counting as absent.
    static void apply(const MappingEntry& entry, ObjectMappingProtocol& object,
                      platform::JSONView value);
    // The slot of a key of those words (see keyWords() in the source), or kNoSlot.
    [[gnu::noinline]] uint32_t slotOf(std::string_view key, uint64_t head, uint64_t tail) const;
    static bool writeNodes(const std::vector<TextNode>& nodes, const ObjectMappingProtocol& object,
                           JSONTextWriter& writer);

    Entries entries_;
    // Tells this mapping's keys met on a thread from another's; copies share it, as their slots.
    uint64_t id_ = 0;
    // In slot order.
    std::vector<KeySlot> keySlots_;
    // Open addressing over keySlots_ (kNoSlot where empty), at most a quarter full, so a key the
    // class does not map, as most of an answer's keys are, ends its probe after a look or two.
    std::vector<SlotCell> slotTable_;
    // 64 less the bits of a cell's index in slotTable_.
    int slotShift_ = 64;
    std::vector<EntryRead> reads_;
    // True when read i is the only read of slot i and its key path is one key, as in nearly every
    // mapping: the found slots then give the entries to apply, in their order.
    bool readsInSlotOrder_ = false;
    std::vector<TextNode> textNodes_;
    // False when one key path lies inside another field ("a" and "a.b"): serialize() then
    // decides by the order of the entries, and text is written from its result.
    bool textNodesComplete_ = false;
};
