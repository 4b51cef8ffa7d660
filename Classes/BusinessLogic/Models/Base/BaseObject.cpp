#include "Classes/BusinessLogic/Models/Base/BaseObject.h"

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONTape.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

// Filled with the application's classes on first use, and with a test's own during static
// initialisation; read-only once threads run.
struct BaseObject::Registry {
    // Every archive read looks its class up by name: hashed, not compared name by name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::unordered_map<std::type_index, std::unique_ptr<const ClassInfo>> byType;
    // The same by the address of each class's type_info, looked up first: every archive written
    // asks for its class's name, and a type_index hashes the whole mangled name. A class whose
    // type_info has another address here (one from another shared library) is found by type.
    std::unordered_map<const std::type_info*, const ClassInfo*> byTypeInfo;
    std::unordered_map<std::string, const ClassInfo*, NameHash, std::equal_to<>> byName;
};

namespace {

constexpr const char* kClassKey = "class";
constexpr const char* kDictionaryRepresentationKey = "dictionaryRepresentation";

} // namespace

const ObjectMapping& BaseObject::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("id", &BaseObject::objectID),
        plain("description", &BaseObject::objectDescription),
    });
    return mapping;
}

std::optional<QVError> BaseObject::notAnObjectError(platform::JSONView properties) {
    if (properties.isObject()) return std::nullopt;
    return QVError{kQVObjectMappingErrorDomain,
                   kQVObjectMappingNotAnObjectError,
                   {{kQVLocalizedDescriptionKey, "The answer is not a JSON object."}}};
}

void BaseObject::fillWithProperties(platform::JSONView properties) {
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

void BaseObject::writeArchivedText(std::string& text) const {
    // Every archive starts with the same two keys: quoted once, not checked for escapes in each.
    static const std::string quotedClassKey = JSONTextWriter::quoted(kClassKey);
    static const std::string quotedDictionaryKey =
        JSONTextWriter::quoted(kDictionaryRepresentationKey);
    JSONTextWriter writer(std::move(text));
    writer.beginObject();
    writer.quotedKey(quotedClassKey);
    writer.string(className());
    writer.quotedKey(quotedDictionaryKey);
    mapping().writeText(*this, writer);
    writer.endObject();
    text = writer.take();
}

std::shared_ptr<BaseObject> BaseObject::objectWithArchive(platform::JSONView archive) {
    if (!archive.isObject()) return nullptr;
    // One walk over the archive's fields finds both (the last of a repeated key, as find() does):
    // every object of a list read back starts here.
    std::optional<platform::JSONView> name, dictionary;
    const auto visit = [&](std::string_view key, platform::JSONView value) {
        if (key == kClassKey) {
            name = value;
        } else if (key == kDictionaryRepresentationKey) {
            dictionary = value;
        }
    };
    if (!platform::JSONTape::forEachField(archive, visit)) archive.forEachField(visit);
    if (!name || !name->isString() || !dictionary || !dictionary->isObject()) return nullptr;
    // A list's archives are mostly of one class: the class last read on the thread is checked
    // before the names are looked up.
    thread_local const ClassInfo* lastRead = nullptr;
    const auto className = name->string();
    if (!lastRead || lastRead->name != className) {
        auto& byName = registeredClasses().byName;
        auto found = byName.find(className);
        if (found == byName.end()) return nullptr;
        lastRead = found->second;
    }
    auto object = lastRead->make();
    object->fillWithProperties(*dictionary);
    return object;
}

const std::string& BaseObject::className() const {
    return classInfo(typeid(*this)).name;
}

std::vector<std::string> BaseObject::registeredClassNames() {
    std::vector<std::string> names;
    for (const auto& [name, info] : registeredClasses().byName)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

BaseObject::Registry& BaseObject::registeredClasses() {
    // Never destroyed: pool workers may still map answers while the process exits.
    static Registry* shared = [] {
        auto* registry = new Registry;
        addModelClasses(*registry);
        return registry;
    }();
    return *shared;
}

void BaseObject::add(Registry& registry, const std::type_info& type,
                     std::shared_ptr<BaseObject> (*make)(),
                     bool (*isInstance)(const BaseObject* object)) {
    auto info = std::make_unique<const ClassInfo>(
        ClassInfo{platform::demangledName(type), make, isInstance});
    if (registry.byType.contains(type) || registry.byName.contains(info->name))
        throw std::logic_error("class registered twice: " + info->name);
    registry.byName.emplace(info->name, info.get());
    registry.byTypeInfo.emplace(&type, info.get());
    registry.byType.emplace(type, std::move(info));
}

const BaseObject::ClassInfo& BaseObject::classInfo(const std::type_info& type) {
    // Objects are mostly written and compared in runs of one class (a list's members): the
    // class last found on the thread is checked first. Entries are never removed.
    thread_local const std::type_info* lastType = nullptr;
    thread_local const ClassInfo* lastInfo = nullptr;
    if (&type == lastType) return *lastInfo;
    auto& registry = registeredClasses();
    if (auto known = registry.byTypeInfo.find(&type); known != registry.byTypeInfo.end()) {
        lastType = &type;
        lastInfo = known->second;
        return *lastInfo;
    }
    auto& byType = registry.byType;
    auto found = byType.find(type);
    if (found == byType.end())
        throw std::logic_error("class not registered: " + platform::demangledName(type));
    return *found->second;
}
