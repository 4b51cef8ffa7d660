#pragma once

#include "Platform/Container/AnyInstance.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/AssemblyClass.h"
#include "Platform/Container/ContainerException.h"
#include "Platform/Container/Definition.h"
#include "Platform/Container/DefinitionOverrides.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/Container/ProtocolInjectable.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

// Activates a set of assemblies and resolves their definitions. Loading creates one instance of
// each assembly class, fills the collaborating assemblies, reads every definition, puts the
// replacements in place and creates every singleton. Resolution may start on any thread; one
// resolution runs at a time.
class Container {
public:
    explicit Container(const std::vector<AssemblyClass>& assemblyClasses,
                       const DefinitionOverrides& overrides = {});
    // Its assemblies stop resolving; instances built earlier live on with their holders.
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The one active assembly that is an A (its class or a protocol it adopts).
    template <class A> std::shared_ptr<A> assembly() const {
        return std::dynamic_pointer_cast<A>(Assembly::unique<A>(assemblies_));
    }

    // The instance of the one definition whose class adopts I; none or several fail.
    template <class I> std::shared_ptr<I> resolveByProtocol() {
        const Definition& definition = adopterOf(typeid(I), typeid(I*));
        AnyInstance instance = resolve(definition);
        if (!instance) return nullptr;
        if (auto adopted = instance.as<I>()) return adopted;
        throw ContainerException("The replacement of " + definition.description() + " is not a " +
                                 demangledName(typeid(I)));
    }

    // Fills an object built elsewhere (a storyboard scene, the application delegate) through the
    // one definition of its class, then its properties marked for injection by protocol.
    template <class T> void injectProperties(const std::shared_ptr<T>& object) {
        if (!object) return;
        if constexpr (std::is_polymorphic_v<T>) {
            T& target = *object;
            injectExisting(std::shared_ptr<void>(object, dynamic_cast<void*>(object.get())),
                           typeid(target), dynamic_cast<ProtocolInjectable*>(object.get()));
        } else {
            injectExisting(object, typeid(T), nullptr);
        }
    }

private:
    friend class Assembly;
    // Object-graph instances live for one top-level resolution: from the outermost resolve to
    // its return.
    class Pass {
    public:
        explicit Pass(Container& container);
        ~Pass();

    private:
        Container& container_;
    };

    void load(const std::vector<AssemblyClass>& assemblyClasses,
              const DefinitionOverrides& overrides);
    void deactivate();
    AnyInstance resolve(const Definition& definition);
    void remember(const Definition& definition, const AnyInstance& instance);
    void forget(const Definition& definition);
    void inject(const Definition& definition, const AnyInstance& instance);
    // `interfacePointer` is typeid(I*) for the interface I.
    const Definition& adopterOf(std::type_index interface, const std::type_info& interfacePointer);
    void injectExisting(std::shared_ptr<void> object, std::type_index type,
                        ProtocolInjectable* injectable);

    std::vector<std::shared_ptr<Assembly>> assemblies_;
    std::vector<const Definition*> definitions_;
    std::map<std::type_index, std::vector<const Definition*>> definitionsByClass_;
    std::map<const Definition*, AnyInstance> replacements_;

    std::recursive_mutex mutex_;
    std::map<const Definition*, AnyInstance> singletons_;
    std::map<const Definition*, std::weak_ptr<void>> weakSingletons_;
    std::map<std::type_index, const Definition*> adopters_;
    int depth_ = 0;
    std::map<const Definition*, AnyInstance> graph_;
    std::set<const Definition*> prototypesUnderConstruction_;
};

} // namespace platform
