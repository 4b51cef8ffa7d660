#pragma once

#include "Classes/BusinessLogic/Models/Base/QVInfo.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingProtocol.h"
#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/ThreadBlockArena.h"
#include "Platform/Storage/ObjectCacheCoding.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

inline constexpr const char* kQVObjectMappingErrorDomain = "com.quovana.objectmapping";
// A whole answer to be mapped into an object was not a JSON object.
inline constexpr int64_t kQVObjectMappingNotAnObjectError = 1;

// The root of every data class. From its class's one mapping an object is filled from JSON,
// serialised back, compared, hashed, copied and archived; fields outside the mapping are local
// and take part in none of these. Every class derives through QVModel and is listed in
// QVModelClasses, which are registered under their C++ names before the first class is looked up,
// so that copies and archives rebuild the right class in any binary.
class BaseObject : public ObjectMappingProtocol,
                   public QVInfo,
                   public platform::ObjectCacheCoding,
                   public std::enable_shared_from_this<BaseObject> {
public:
    int64_t objectID = 0;
    std::optional<std::string> objectDescription;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }

    // A new T filled from the JSON object; anything else leaves every field at its default.
    template <class T>
    static std::shared_ptr<T> objectWithProperties(platform::JSONView properties) {
        auto object = std::make_shared<T>();
        object->fillWithProperties(properties);
        return object;
    }
    // For a whole server answer: anything but a JSON object gives no object and an error.
    template <class T>
    static std::shared_ptr<T> objectWithProperties(platform::JSONView properties,
                                                   std::optional<QVError>& error) {
        error = notAnObjectError(properties);
        return error ? nullptr : objectWithProperties<T>(properties);
    }
    // Merges: keys absent from the JSON object leave their fields as they are. Never throws.
    void fillWithProperties(platform::JSONView properties);
    nlohmann::json dictionaryRepresentation() const;

    // Equal to an object of this class or a subclass with the same dictionary representation.
    bool isEqual(const BaseObject& other) const;
    bool operator==(const BaseObject& other) const { return isEqual(other); }
    size_t hash() const;
    // A new object of this object's class filled from its dictionary representation.
    std::shared_ptr<BaseObject> copy() const;

    // {"class": name, "dictionaryRepresentation": {...}}.
    nlohmann::json archivedValue() const override;
    // The dump of archivedValue(), written without building it.
    void writeArchivedText(std::string& text) const override;
    // The object an archive describes; nullptr for a malformed archive or an unknown class.
    static std::shared_ptr<BaseObject> objectWithArchive(platform::JSONView archive);

    // The registered name of this object's class. Throws std::logic_error when unregistered.
    const std::string& className() const;
    template <class T> static const std::string& classNameOf() { return classInfo(typeid(T)).name; }

    // Sorted.
    static std::vector<std::string> registeredClassNames();
    // Adds the classes of a list of another program's own (a test's), before its threads start.
    // A class or a name registered twice throws std::logic_error.
    template <class List> static void registerClasses() { addClasses<List>(registeredClasses()); }

private:
    struct ClassInfo {
        std::string name;
        std::shared_ptr<BaseObject> (*make)();
        bool (*isInstance)(const BaseObject* object);
    };

    struct Registry;

    template <class List> static void addClasses(Registry& registry) {
        List::forEach([&registry](auto type) {
            using T = typename decltype(type)::type;
            add(
                registry, typeid(T),
                [] { return std::shared_ptr<BaseObject>(platform::makeSharedInThreadArena<T>()); },
                [](const BaseObject* object) { return dynamic_cast<const T*>(object) != nullptr; });
        });
    }
    // Defined beside the list of the application's classes.
    static void addModelClasses(Registry& registry);
    static void add(Registry& registry, const std::type_info& type,
                    std::shared_ptr<BaseObject> (*make)(),
                    bool (*isInstance)(const BaseObject* object));
    static Registry& registeredClasses();
    [[nodiscard]] static std::optional<QVError> notAnObjectError(platform::JSONView properties);
    static const ClassInfo& classInfo(const std::type_info& type);
};
