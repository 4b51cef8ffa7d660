#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Classes/BusinessLogic/Models/Mapping/MappingEntry.h"
#include "Classes/BusinessLogic/Models/Mapping/WordAt.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONTape.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr uint32_t kNoSlot = UINT32_MAX;
// The most first key path components one mapping reads, far beyond any class's; a mapping with
// more throws std::logic_error when it is built.
constexpr size_t kMaxKeys = 256;

// Keys are short names. With its length, a key of up to 16 bytes is told by two words: its
// first and last 8 bytes (overlapping below 16), or below 8 its first and last 4, or below 4 its
// bytes. Every read stays inside the key.
struct KeyWords {
    uint64_t head;
    uint64_t tail;
};
constexpr size_t kLongestWordKey = 16;

inline KeyWords keyWords(std::string_view key) {
    const char* bytes = key.data();
    const size_t size = key.size();
    if (size >= 8) return {wordAt<uint64_t>(bytes), wordAt<uint64_t>(bytes + size - 8)};
    if (size >= 4) return {wordAt<uint32_t>(bytes), wordAt<uint32_t>(bytes + size - 4)};
    uint64_t head = 0;
    for (size_t i = 0; i < size; ++i)
        head |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return {head, 0};
}

// The cell of a table of 2^(64 - shift) cells: the top bits of the products, which every bit of
// the key's words reaches.
inline size_t keyCell(size_t size, KeyWords words, int shift) {
    return ((words.head ^ size) * 0x9E3779B97F4A7C15ULL ^ words.tail * 0xC2B2AE3D27D4EB4FULL) >>
           shift;
}

// The objects of one array share their keys and their order: each key met at a place of the last
// object a mapping filled on this thread is kept with its slot (kNoSlot: not mapped), so the next
// object's key at that place is told by its words alone. Words tell apart only keys of up to
// kLongestWordKey bytes; longer ones are always looked up.
struct SeenKey {
    uint64_t head = 0;
    uint64_t tail = 0;
    uint32_t size = UINT32_MAX;
    uint32_t slot = kNoSlot;
};
constexpr size_t kSeenPlaces = 32;
// Mappings that take turns, as an item's and its nested objects', each keep their own, but for
// mappings built a multiple of this apart.
constexpr size_t kSeenOrders = 32;
struct SeenOrder {
    // The id of the mapping the keys belong to: 0 for none.
    uint64_t mapping = 0;
    std::array<SeenKey, kSeenPlaces> keys;
};

// The values found for the objects being filled on this thread, one run of slots per object,
// the innermost last; kept at the largest size reached, so filling allocates nothing once it has
// grown, and a slot is never cleared: only those marked found for the object are read.
struct FoundValues {
    std::vector<platform::JSONView> slots;
    size_t top = 0;
    std::array<SeenOrder, kSeenOrders> seenOrders;
};
// The thread's stack, reached through a plain pointer: a thread_local that has a destructor is
// reached through a call that checks it was made.
thread_local FoundValues* tFoundValues = nullptr;

FoundValues& foundValues() {
    if (tFoundValues) [[likely]]
        return *tFoundValues;
    thread_local FoundValues stack;
    tFoundValues = &stack;
    return stack;
}

// Takes one object's slots off the stack when it is filled, however its filling ends, and marks
// the slots found. Holds the stack itself, so the thread's storage is looked up once per object,
// not per field. The marks of the first 64 slots, all that nearly every mapping has, are one word
// that stays in a register.
class FoundValuesFrame {
public:
    // New slots hold `filler` until found, never read.
    FoundValuesFrame(size_t slots, platform::JSONView filler)
        : stack_(foundValues()), base_(stack_.top) {
        stack_.top += slots;
        if (stack_.slots.size() < stack_.top) [[unlikely]]
            grow(stack_, filler);
        values_ = stack_.slots.data() + base_;
    }
    ~FoundValuesFrame() { stack_.top = base_; }
    FoundValuesFrame(const FoundValuesFrame&) = delete;
    FoundValuesFrame& operator=(const FoundValuesFrame&) = delete;

    // Only while the object's fields are visited, before a nested object grows the stack.
    void set(size_t slot, platform::JSONView value) {
        values_[slot] = value;
        if (slot < 64) {
            first_ |= uint64_t{1} << slot;
        } else {
            rest_[slot / 64 - 1] |= uint64_t{1} << (slot % 64);
        }
    }
    // The marks of slots [64 * word, 64 * word + 64).
    uint64_t word(size_t word) const { return word == 0 ? first_ : rest_[word - 1]; }
    // Nested objects grow the stack, so a slot is found afresh each time.
    std::optional<platform::JSONView> operator[](size_t slot) const {
        if ((word(slot / 64) >> (slot % 64) & 1) == 0) return std::nullopt;
        return value(slot);
    }
    // Only for a slot marked found.
    platform::JSONView value(size_t slot) const { return stack_.slots[base_ + slot]; }
    // The keys last met by the mapping of that id, none when another mapping held them.
    SeenOrder& seenOrder(uint64_t mapping) {
        SeenOrder& order = stack_.seenOrders[mapping % kSeenOrders];
        if (order.mapping != mapping) [[unlikely]]
            order = {mapping, {}};
        return order;
    }

private:
    // Apart from the constructor, which then keeps `filler` in registers.
    [[gnu::noinline]] static void grow(FoundValues& stack, platform::JSONView filler) {
        stack.slots.resize(stack.top, filler);
    }

    FoundValues& stack_;
    size_t base_;
    platform::JSONView* values_;
    uint64_t first_ = 0;
    std::array<uint64_t, kMaxKeys / 64 - 1> rest_{};
};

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
    build();
}

ObjectMapping ObjectMapping::extending(const ObjectMapping& base, const Entries& entries) {
    ObjectMapping mapping;
    mapping.entries_ = base.entries_;
    for (const auto& entry : entries)
        mapping.add(entry);
    mapping.build();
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

void ObjectMapping::build() {
    static std::atomic<uint64_t> lastId{0};
    id_ = ++lastId;
    buildReads();
    buildTextNodes();
}

void ObjectMapping::buildReads() {
    keySlots_.clear();
    reads_.clear();
    for (bool relationships : {false, true}) {
        for (const auto& entry : entries_) {
            if (entry->isRelationship() != relationships) continue;
            const auto& first = entry->keyPathComponents().front();
            auto slot =
                std::find_if(keySlots_.begin(), keySlots_.end(),
                             [&](const KeySlot& candidate) { return candidate.key == first; });
            if (slot == keySlots_.end())
                slot = keySlots_.insert(slot, {first, static_cast<uint32_t>(keySlots_.size())});
            reads_.push_back({entry.get(), slot->slot, entry->keyPathComponents().size() > 1});
        }
    }
    readsInSlotOrder_ = true;
    for (size_t i = 0; i < reads_.size(); ++i)
        readsInSlotOrder_ = readsInSlotOrder_ && reads_[i].slot == i && !reads_[i].nested;
    if (keySlots_.size() > kMaxKeys)
        throw std::logic_error("a mapping reads more than " + std::to_string(kMaxKeys) + " keys");
    buildSlotTable();
}

void ObjectMapping::buildSlotTable() {
    size_t size = 4;
    while (size < keySlots_.size() * 4)
        size *= 2;
    slotTable_.assign(size, {0, 0, 0, kNoSlot});
    slotShift_ = 64 - std::countr_zero(size);
    for (const auto& keySlot : keySlots_) {
        const auto words = keyWords(keySlot.key);
        size_t cell = keyCell(keySlot.key.size(), words, slotShift_);
        while (slotTable_[cell].slot != kNoSlot)
            cell = (cell + 1) & (size - 1);
        slotTable_[cell] = {words.head, words.tail, static_cast<uint32_t>(keySlot.key.size()),
                            keySlot.slot};
    }
}

uint32_t ObjectMapping::slotOf(std::string_view key, uint64_t head, uint64_t tail) const {
    const KeyWords words{head, tail};
    const size_t mask = slotTable_.size() - 1;
    for (size_t cell = keyCell(key.size(), words, slotShift_);; cell = (cell + 1) & mask) {
        const SlotCell& found = slotTable_[cell];
        if (found.slot == kNoSlot) return kNoSlot;
        if (found.head == words.head && found.tail == words.tail && found.size == key.size() &&
            (key.size() <= kLongestWordKey || keySlots_[found.slot].key == key))
            return found.slot;
    }
}

void ObjectMapping::fill(ObjectMappingProtocol& object, platform::JSONView properties) const {
    if (!properties.isObject()) return;
    FoundValuesFrame found(keySlots_.size(), properties);
    // Inside the walk a key met where it was last time costs a few compares; slotOf() stays out
    // of line, for the keys that moved.
    SeenKey* seen = found.seenOrder(id_).keys.data();
    SeenKey* const seenEnd = seen + kSeenPlaces;
    const auto visit = [&](std::string_view key, platform::JSONView value)
        __attribute__((always_inline)) {
        const auto words = keyWords(key);
        uint32_t slot;
        if (seen != seenEnd && key.size() <= kLongestWordKey) {
            if (seen->head != words.head || seen->tail != words.tail || seen->size != key.size())
                *seen = {words.head, words.tail, static_cast<uint32_t>(key.size()),
                         slotOf(key, words.head, words.tail)};
            slot = seen->slot;
        } else {
            slot = slotOf(key, words.head, words.tail);
        }
        if (seen != seenEnd) ++seen;
        if (slot != kNoSlot) found.set(slot, value);
    };
    // Every answer's objects are read from a tape: walked here, not through a call per field.
    if (!platform::JSONTape::forEachField(properties, visit)) properties.forEachField(visit);
    if (readsInSlotOrder_) {
        // Only the entries whose key was found are visited, in the order of the entries.
        for (size_t word = 0; word * 64 < keySlots_.size(); ++word) {
            for (uint64_t marks = found.word(word); marks != 0; marks &= marks - 1) {
                const size_t slot = word * 64 + static_cast<size_t>(std::countr_zero(marks));
                apply(*reads_[slot].entry, object, found.value(slot));
            }
        }
        return;
    }
    for (const auto& read : reads_) {
        auto value = found[read.slot];
        if (!value) continue;
        if (read.nested) {
            const auto& components = read.entry->keyPathComponents();
            for (size_t i = 1; value && i < components.size(); ++i)
                value = value->isObject() ? value->find(components[i]) : std::nullopt;
            if (!value) continue;
        }
        apply(*read.entry, object, *value);
    }
}

inline void ObjectMapping::apply(const MappingEntry& entry, ObjectMappingProtocol& object,
                                 platform::JSONView value) {
    try {
        entry.read(object, value);
    } catch (const nlohmann::json::exception&) {
        // A value of a type the field cannot take counts as absent.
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
        // A field left out has written nothing, so only its key is taken back: no mark to copy
        // out of the writer for each of an archive's fields.
        if (node.entry) {
            writer.quotedKey(node.quotedKey);
            if (node.entry->writeText(object, writer)) {
                wrote = true;
            } else {
                writer.dropQuotedKey();
            }
            continue;
        }
        const auto mark = writer.mark();
        writer.quotedKey(node.quotedKey);
        if (writeNodes(node.children, object, writer)) {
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
