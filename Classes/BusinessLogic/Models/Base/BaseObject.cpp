#include "Classes/BusinessLogic/Models/Base/BaseObject.h"

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/JSON.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

// Filled while static objects are built, before any thread starts; read-only afterwards.
struct BaseObject::Registry {
    std::unordered_map<std::type_index, std::unique_ptr<const ClassInfo>> byType;
    std::map<std::string, const ClassInfo*, std::less<>> byName;
};

namespace {

constexpr const char* kClassKey = "class";
constexpr const char* kDictionaryRepresentationKey = "dictionaryRepresentation";

[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<BaseObject>("BaseObject");

} // namespace

const ObjectMapping& BaseObject::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping mapping({
        plain("id", &BaseObject::objectID),
        plain("description", &BaseObject::objectDescription),
    });
    return mapping;
}

std::optional<QVError> BaseObject::notAnObjectError(const nlohmann::json& properties) {
    if (properties.is_object()) return std::nullopt;
    return QVError{kQVObjectMappingErrorDomain,
                   kQVObjectMappingNotAnObjectError,
                   {{kQVLocalizedDescriptionKey, "The answer is not a JSON object."}}};
}

void BaseObject::fillWithProperties(const nlohmann::json& properties) {
    mapping().fill(*this, properties);
}

nlohmann::json BaseObject::dictionaryRepresentation() const {
    return mapping().serialize(*this);
}

bool BaseObject::isEqual(const BaseObject& other) const {
    if (this == &other) return true;
    if (!classInfo(typeid(*this)).isInstance(&other)) return false;
    return dictionaryRepresentation() == other.dictionaryRepresentation();
}

size_t BaseObject::hash() const {
    return std::hash<nlohmann::json>{}(dictionaryRepresentation());
}

std::shared_ptr<BaseObject> BaseObject::copy() const {
    auto object = classInfo(typeid(*this)).make();
    object->fillWithProperties(dictionaryRepresentation());
    return object;
}

nlohmann::json BaseObject::archivedValue() const {
    nlohmann::json archive = nlohmann::json::object();
    archive[kClassKey] = className();
    archive[kDictionaryRepresentationKey] = dictionaryRepresentation();
    return archive;
}

std::string BaseObject::archivedText() const {
    JSONTextWriter writer;
    writer.beginObject();
    writer.key(kClassKey);
    writer.string(className());
    writer.key(kDictionaryRepresentationKey);
    mapping().writeText(*this, writer);
    writer.endObject();
    return writer.take();
}

std::shared_ptr<BaseObject> BaseObject::objectWithArchive(const nlohmann::json& archive) {
    if (!archive.is_object()) return nullptr;
    auto name = archive.find(kClassKey);
    auto dictionary = archive.find(kDictionaryRepresentationKey);
    if (name == archive.end() || !name->is_string() || dictionary == archive.end() ||
        !dictionary->is_object())
        return nullptr;
    auto& byName = registry().byName;
    auto found = byName.find(name->get_ref<const std::string&>());
    if (found == byName.end()) return nullptr;
    auto object = found->second->make();
    object->fillWithProperties(*dictionary);
    return object;
}

const std::string& BaseObject::className() const {
    return classInfo(typeid(*this)).name;
}

BaseObject::Registry& BaseObject::registry() {
    static Registry shared;
    return shared;
}

bool BaseObject::registerClassInfo(std::type_index type, ClassInfo info) {
    auto& shared = registry();
    if (shared.byType.contains(type) || shared.byName.contains(info.name))
        throw std::logic_error("class registered twice: " + info.name);
    auto kept = std::make_unique<const ClassInfo>(std::move(info));
    shared.byName.emplace(kept->name, kept.get());
    shared.byType.emplace(type, std::move(kept));
    return true;
}

const BaseObject::ClassInfo& BaseObject::classInfo(std::type_index type) {
    auto& byType = registry().byType;
    auto found = byType.find(type);
    if (found == byType.end())
        throw std::logic_error(std::string("class not registered: ") + type.name());
    return *found->second;
}
