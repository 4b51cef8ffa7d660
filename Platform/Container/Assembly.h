#pragma once

#include "Platform/Container/AnyInstance.h"
#include "Platform/Container/ContainerException.h"
#include "Platform/Container/Definition.h"
#include "Platform/Container/InjectedProperty.h"
#include "Platform/Container/ParentDefinition.h"
#include "Platform/Container/ProtocolInjectable.h"
#include "Platform/Container/Resolved.h"
#include "Platform/Container/Scope.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    template <class Impl> using Properties = std::vector<InjectedProperty<Impl>>;

    Assembly() = default;

    // Calls collaborator() for each property typed as another assembly and accessors() with every
    // accessor; runs once, when the container loads.
    virtual void declare() = 0;

    // Filled with the one active assembly that is a T (its class or a protocol it adopts).
    template <class T> void collaborator(std::shared_ptr<T>& property) {
        addCollaborator(
            [&property](const std::vector<std::shared_ptr<Assembly>>& active) {
                property = std::dynamic_pointer_cast<T>(unique<T>(active));
            },
            [&property] { property.reset(); });
    }

    template <class... Accessors> void accessors(Accessors... list) {
        (accessorCalls_.push_back(callerOf(list)), ...);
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
    template <class Impl, class P>
    Resolved<Impl> define(std::string_view key, ParentDefinition<P> parent,
                          Properties<Impl> properties = {}) {
        ParentLink link = linkTo<Impl>(std::move(parent));
        return defineWith<Impl>(key, std::nullopt, &link, properties);
    }
    template <class Impl, class P>
    Resolved<Impl> define(std::string_view key, Scope scope, ParentDefinition<P> parent,
                          Properties<Impl> properties = {}) {
        ParentLink link = linkTo<Impl>(std::move(parent));
        return defineWith<Impl>(key, scope, &link, properties);
    }

    // The parent's accessor must return the parent's own class.
    template <class A, class P>
    static ParentDefinition<P> parent(std::shared_ptr<P> (A::*accessor)()) {
        return ParentDefinition<P>{callerOf(accessor)};
    }

private:
    friend class Container;
    friend class DefinitionOverrides;

    using Call = std::function<void(Assembly&)>;
    using Active = std::vector<std::shared_ptr<Assembly>>;

    struct ParentLink {
        Call call;
        std::type_index type;
        // From a pointer to the child's class to a pointer to the parent's.
        void* (*upcast)(void*);
    };

    template <class A, class R> static Call callerOf(std::shared_ptr<R> (A::*accessor)()) {
        return [accessor](Assembly& assembly) {
            A* typed = dynamic_cast<A*>(&assembly);
            if (!typed) throwForeignAccessor(assembly, typeid(A));
            (typed->*accessor)();
        };
    }

    template <class Impl, class P> static ParentLink linkTo(ParentDefinition<P> parent) {
        static_assert(std::is_base_of_v<P, Impl>,
                      "a child definition's class derives from its parent's class");
        return ParentLink{std::move(parent.call), typeid(P), [](void* object) -> void* {
                              return static_cast<P*>(static_cast<Impl*>(object));
                          }};
    }

    template <class Impl>
    Resolved<Impl> defineWith(std::string_view key, std::optional<Scope> scope,
                              const ParentLink* parent, Properties<Impl>& properties) {
        static_assert(std::is_default_constructible_v<Impl>,
                      "the container creates every class with its default constructor");
        if (!collecting_) return Resolved<Impl>(resolveDefinition(key));
        if (noteCollected(key)) return {};
        auto definition = std::make_unique<Definition>();
        definition->type = typeid(Impl);
        definition->create = []() -> std::shared_ptr<void> { return std::make_shared<Impl>(); };
        definition->raise = &AnyInstance::raiseAs<Impl>;
        if constexpr (std::is_base_of_v<ProtocolInjectable, Impl>) {
            definition->injectByProtocol = [](void* object, ProtocolInjector& injector) {
                static_cast<ProtocolInjectable*>(static_cast<Impl*>(object))
                    ->injectPropertiesByProtocol(injector);
            };
        }
        std::vector<Definition::Property> own;
        for (auto& property : properties) {
            own.push_back(
                {std::move(property.name), [inject = std::move(property.inject)](void* object) {
                     inject(*static_cast<Impl*>(object));
                 }});
        }
        registerDefinition(key, std::move(definition), scope, parent, std::move(own));
        return {};
    }

    // The one active assembly that is a T; zero or several fail.
    template <class T> static std::shared_ptr<Assembly> unique(const Active& active) {
        Active matches;
        for (const auto& assembly : active) {
            if (dynamic_cast<T*>(assembly.get())) matches.push_back(assembly);
        }
        return requireOne(matches, typeid(T));
    }
    static std::shared_ptr<Assembly> requireOne(const Active& matches, std::type_index type);
    [[noreturn]] static void throwForeignAccessor(const Assembly& assembly, std::type_index owner);

    void addCollaborator(std::function<void(const Active&)> fill, std::function<void()> reset);
    bool noteCollected(std::string_view key);
    void registerDefinition(std::string_view key, std::unique_ptr<Definition> definition,
                            std::optional<Scope> scope, const ParentLink* parent,
                            std::vector<Definition::Property> own);
    AnyInstance resolveDefinition(std::string_view key);

    // Used by the container while it loads and when it goes away.
    void activate(Container& container);
    void fillCollaborators(const Active& active);
    void collectDefinitions();
    const Definition& collect(const Call& accessorCall);
    const std::vector<const Definition*>& definitions() const { return declared_; }
    void deactivate();

    Container* container_ = nullptr;
    std::vector<Call> accessorCalls_;
    std::vector<std::function<void(const Active&)>> collaboratorFills_;
    std::vector<std::function<void()>> collaboratorResets_;
    std::map<std::string, std::unique_ptr<Definition>, std::less<>> definitionsByKey_;
    std::vector<const Definition*> declared_;
    // While collecting, accessors register their definition instead of resolving it.
    bool collecting_ = false;
    const Definition* collected_ = nullptr;
    std::set<std::string, std::less<>> registering_;
};

} // namespace platform
