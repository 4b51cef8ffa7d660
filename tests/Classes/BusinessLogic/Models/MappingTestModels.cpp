/*
 * Defines the key tables of the small test models and registers their classes before main runs.
 * Each objectMapping() builds its table on the first call and returns the same one afterwards;
 * most start from the table of the base class and add or replace entries. An entry ties a JSON key
 * or dotted path to a field through a kind that reads and writes the value. WordListKind and the
 * announcement lambdas show conversions supplied by a model itself.
 */
#include "tests/Classes/BusinessLogic/Models/MappingTestModels.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/JSON.h"

namespace {

// The comma expression calls registerClasses for its effect and yields true, which lets the call
// run as the initialiser of a namespace constant. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kTestModelClassesRegistered =
    (BaseObject::registerClasses<TestModelClasses>(), true);

// A kind of a model's own that writes JSON values only.
struct WordListKind {
    static constexpr bool isRelationship = false;
    std::optional<std::optional<std::string>> read(std::string_view,
                                                   platform::JSONView value) const {
        // The list is held as nlohmann's compact dump, so ["a", "b"] becomes ["a","b"]: spacing is
        // lost, order and values are kept.
        return value.isArray() ? std::optional<std::string>(value.toJSON().dump()) : std::nullopt;
    }
    bool write(const std::optional<std::string>& value, nlohmann::json& out) const {
        // An empty field returns false and leaves out untouched. Otherwise the field must hold
        // valid JSON text, because parse throws on anything else.
        if (!value) return false;
        out = nlohmann::json::parse(*value);
        return true;
    }
};

// Used in both directions by the announcement_type entry, so words and numbers must each stay
// unique here; a search stops at the first match.
const std::vector<std::pair<std::string, uint64_t>> kAnnouncements = {
    {"Unknown", 0}, {"Search", 1}, {"Hire", 2}, {"Termination", 3}};
} // namespace

const ObjectMapping& TestChild::objectMapping() {
    using namespace ObjectMappingKinds;
    // The table is allocated once and never destroyed, so references to it stay valid even while
    // other statics are torn down at exit.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(BaseObject::objectMapping(), {plain("title", &TestChild::title),
                                                               plain("note", &TestChild::note)}));
    return mapping;
}

const ObjectMapping& TestRecord::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // Two words share the number 5 in "action": both read as 5, and the later one, ALSO_JOINED, is
    // written back. In "profile_action" the trailing "NONE", 0 makes null read as 0 and 0 write as
    // null.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        BaseObject::objectMapping(),
        {
            plain("flag", &TestRecord::flag),
            plain("small", &TestRecord::small),
            plain("count", &TestRecord::count),
            plain("size", &TestRecord::size),
            plain("ratio", &TestRecord::ratio),
            plain("name", &TestRecord::name),
            plain("tags", &TestRecord::tags),
            enumeration("action", &TestRecord::action,
                        {{"REQUEST_INVITE", 1},
                         {"PENDING", 2},
                         {"RSVP", 3},
                         {"CANCEL", 4},
                         {"JOINED", 5},
                         {"ALSO_JOINED", 5}}),
            enumeration("profile_action", &TestRecord::profileAction,
                        {{"NONE", 0}, {"CONCIERGE_CHAT", 1}, {"USER_CHAT", 2}}, "NONE", 0),
            transform(
                "announcement_type", &TestRecord::announcement,
                [](std::string_view, const nlohmann::json& value) -> std::optional<uint64_t> {
                    // Null is treated as the word "Unknown" and so gives 0. For a value that is
                    // not a string, such as 5, get throws a type error, and the tests expect the
                    // field to keep its value.
                    auto word = value.is_null() ? std::string("Unknown") : value.get<std::string>();
                    for (const auto& [key, number] : kAnnouncements)
                        if (key == word) return number;
                    // A word outside the table gives no number, which leaves the field as it was.
                    return std::nullopt;
                },
                [](const uint64_t& value) -> std::optional<nlohmann::json> {
                    // Mirrors the reading side: 0 goes out as null, so the word "Unknown" is
                    // accepted when reading but not produced when writing.
                    if (value == 0) return nlohmann::json(nullptr);
                    for (const auto& [key, number] : kAnnouncements)
                        if (number == value) return nlohmann::json(key);
                    // A number without a word, such as 9, leaves the key out of the output.
                    return std::nullopt;
                }),
            plain("action_info.type", &TestRecord::actionType),
            plain("keys.subscribeKey", &TestRecord::subscribeKey),
            plain("keys.publishKey", &TestRecord::publishKey),
            url("link", &TestRecord::link),
            serverDate("start_date", &TestRecord::startDate),
            date("day", &TestRecord::day, "yyyy-MM-dd"),
            one("child", &TestRecord::child),
            many("children", &TestRecord::children),
        }));
    return mapping;
}

const ObjectMapping& TestSubRecord::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        TestRecord::objectMapping(),
        {plain("id", &TestSubRecord::code), plain("description", &TestSubRecord::about)}));
    return mapping;
}

void TestBlock::setItems(std::optional<std::vector<std::shared_ptr<TestChild>>> items) {
    items_ = std::move(items);
    // The name is recomputed on each call, so absent or empty items clear a name set earlier. The
    // first item is dereferenced and must not be null.
    name = items_ && !items_->empty() ? items_->front()->title : std::nullopt;
}

const ObjectMapping& TestBlock::objectMapping() {
    using namespace ObjectMappingKinds;
    // The items go through getter and setter instead of a member pointer, so filling runs setItems
    // and updates the name as well.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(BaseObject::objectMapping(),
                                 {many("items", property(&TestBlock::items, &TestBlock::setItems)),
                                  plain("name", &TestBlock::name)}));
    return mapping;
}

const ObjectMapping& TestOverlap::objectMapping() {
    using namespace ObjectMappingKinds;
    // Built from these two entries alone, without the BaseObject table, so inherited fields are
    // neither read nor written.
    static const ObjectMapping& mapping = *new ObjectMapping(
        {plain("keys", &TestOverlap::whole), plain("keys.part", &TestOverlap::part)});
    return mapping;
}

const ObjectMapping& TestWords::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping =
        *new ObjectMapping({makeFieldMappingEntry("words", &TestWords::words, WordListKind{})});
    return mapping;
}
