#pragma once

#include "Platform/Container/AccessorCall.h"
#include "Platform/Container/AnyInstance.h"
#include "Platform/Container/BuiltClass.h"
#include "Platform/Container/ContainerException.h"
#include "Platform/Container/Definition.h"
#include "Platform/Container/InjectedProperty.h"
#include "Platform/Container/ParentDefinition.h"
#include "Platform/Container/PropertyStep.h"
#include "Platform/Container/Resolved.h"
#include "Platform/Container/Scope.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform {

class Container;

// Base of every assembly: one accessor per definition, each returning `define<Impl>(...)`.
//
//     std::shared_ptr<QVFeedService> QVServicesAssembly::feedService() {
//         return define<QVFeedServiceImplementation>(
//             "feedService", Scope::WeakSingleton, parent(&QVServicesAssembly::baseService),
//             {{"cacheService", [this](auto& s) { s.cacheService = cacheService(); }}});
//     }
//
// Inside a property step, calling another accessor resolves it within the same resolution.
// `declare()` lists every accessor, so the container knows all definitions when it loads.
class Assembly {
public:
    virtual ~Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;

protected:
    template <class Impl> using Properties = std::initializer_list<InjectedProperty<Impl>>;

    Assembly() = default;

    // Calls collaborator() for each property typed as another assembly and accessors() with every
    // accessor; runs once, when the container loads.
    virtual void declare() = 0;

    // Filled with the one active assembly that is a T (its class or a protocol it adopts).
    template <class T> void collaborator(std::shared_ptr<T>& property) {
        collaborators_.push_back({&property, &fillCollaborator<T>, &resetCollaborator<T>});
    }
    // Like collaborator(), but left empty when no active assembly is a T.
    template <class T> void optionalCollaborator(std::shared_ptr<T>& property) {
        collaborators_.push_back({&property, &fillOptionalCollaborator<T>, &resetCollaborator<T>});
    }

    template <class... Accessors> void accessors(Accessors... list) {
        (accessorCalls_.push_back(AccessorCall(list)), ...);
    }

    // The scope defaults to the parent's, and to ObjectGraph without a parent.
    template <class Impl>
    Resolved<Impl> define(std::string_view key, Properties<Impl> properties = {}) {
        return defineWith<Impl>(key, std::nullopt, nullptr, properties);
    }
    template <class Impl>
    Resolved<Impl> define(std::string_view key, Scope scope, Properties<Impl> properties = {}) {
        return defineWith<Impl>(key, scope, nullptr, properties);
    }
    // For a family of assemblies whose definitions share most of their properties: the list is
    // put together before the call.
    template <class Impl>
    Resolved<Impl> define(std::string_view key,
                          const std::vector<InjectedProperty<Impl>>& properties) {
        return defineWith<Impl>(key, std::nullopt, nullptr, properties);
    }
    template <class Impl, class P>
    Resolved<Impl> define(std::string_view key, ParentDefinition<P> parent,
                          Properties<Impl> properties = {}) {
        ParentLink link = linkTo<Impl>(parent);
        return defineWith<Impl>(key, std::nullopt, &link, properties);
    }
    template <class Impl, class P>
    Resolved<Impl> define(std::string_view key, Scope scope, ParentDefinition<P> parent,
                          Properties<Impl> properties = {}) {
        ParentLink link = linkTo<Impl>(parent);
        return defineWith<Impl>(key, scope, &link, properties);
    }

    // The parent's accessor must return the parent's own class.
    template <class A, class P>
    static ParentDefinition<P> parent(std::shared_ptr<P> (A::*accessor)()) {
        return ParentDefinition<P>{AccessorCall(accessor)};
    }

private:
    friend class Container;
    friend class DefinitionOverrides;

    using Active = std::vector<std::shared_ptr<Assembly>>;
    // The active assembly already found for each collaborator type while the container loads.
    using Found = std::map<std::type_index, std::shared_ptr<Assembly>>;

    struct ParentLink {
        AccessorCall call;
        std::type_index type;
        // From a pointer to the child's class to a pointer to the parent's.
        void* (*upcast)(void*);
    };

    struct NamedStep {
        std::string_view name;
        PropertyStep inject;
    };

    struct Collaborator {
        void* property;
        void (*fill)(void* property, const Active& active, Found& found);
        void (*reset)(void* property);
    };

    template <class T>
    static void fillCollaborator(void* property, const Active& active, Found& found) {
        *static_cast<std::shared_ptr<T>*>(property) =
            std::dynamic_pointer_cast<T>(collaboratorOf(active, found, typeid(T), &isA<T>));
    }
    template <class T>
    static void fillOptionalCollaborator(void* property, const Active& active, Found&) {
        *static_cast<std::shared_ptr<T>*>(property) =
            std::dynamic_pointer_cast<T>(optionalOf(active, typeid(T), &isA<T>));
    }
    template <class T> static void resetCollaborator(void* property) {
        static_cast<std::shared_ptr<T>*>(property)->reset();
    }

    template <class Impl, class P> static ParentLink linkTo(const ParentDefinition<P>& parent) {
        static_assert(std::is_base_of_v<P, Impl>,
                      "a child definition's class derives from its parent's class");
        return ParentLink{parent.call, typeid(P), &upcast<Impl, P>};
    }
    template <class Impl, class P> static void* upcast(void* object) {
        return static_cast<P*>(static_cast<Impl*>(object));
    }

    // Everything that needs the class is in the class's constant; the rest is shared.
    template <class Impl>
    Resolved<Impl> defineWith(std::string_view key, std::optional<Scope> scope,
                              const ParentLink* parent,
                              std::span<const InjectedProperty<Impl>> properties) {
        if (!collecting_) return Resolved<Impl>(resolveDefinition(key));
        std::vector<NamedStep> steps;
        steps.reserve(properties.size());
        for (const auto& property : properties)
            steps.push_back({property.name, property.inject});
        registerDefinition(key, scope, parent, builtClass<Impl>, std::move(steps));
        return {};
    }

    // The one active assembly that is a T; zero or several fail.
    template <class T> static std::shared_ptr<Assembly> unique(const Active& active) {
        return uniqueOf(active, typeid(T), &isA<T>);
    }
    template <class T> static bool isA(const Assembly& assembly) {
        return dynamic_cast<const T*>(&assembly) != nullptr;
    }
    static std::shared_ptr<Assembly> uniqueOf(const Active& active, std::type_index type,
                                              bool (*is)(const Assembly& assembly));
    // None when no active assembly is of the type; several fail as in uniqueOf.
    static std::shared_ptr<Assembly> optionalOf(const Active& active, std::type_index type,
                                                bool (*is)(const Assembly& assembly));
    // uniqueOf, looked for once per type: many assemblies name the same collaborators.
    static const std::shared_ptr<Assembly>& collaboratorOf(const Active& active, Found& found,
                                                           std::type_index type,
                                                           bool (*is)(const Assembly& assembly));

    void registerDefinition(std::string_view key, std::optional<Scope> scope,
                            const ParentLink* parent, const BuiltClass& built,
                            std::vector<NamedStep> own);
    AnyInstance resolveDefinition(std::string_view key);

    // Used by the container while it loads and when it goes away.
    void activate(Container& container);
    void fillCollaborators(const Active& active, Found& found);
    void collectDefinitions();
    const Definition& collect(const AccessorCall& accessorCall);
    const std::vector<const Definition*>& definitions() const { return declared_; }
    void deactivate();

    Container* container_ = nullptr;
    std::vector<AccessorCall> accessorCalls_;
    std::vector<Collaborator> collaborators_;
    // Keyed by a view of the definition's own key.
    std::map<std::string_view, std::unique_ptr<Definition>> definitionsByKey_;
    std::vector<const Definition*> declared_;
    // While collecting, accessors register their definition instead of resolving it.
    bool collecting_ = false;
    const Definition* collected_ = nullptr;
    // The keys of the definitions being registered, viewed in their accessors' calls.
    std::set<std::string_view> registering_;
};

} // namespace platform
