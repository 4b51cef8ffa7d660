/*
 * Loads assemblies into a table of definitions and resolves instances from it. resolve() tries
 * replacements, then the current object graph, then the scope's own table, and builds an instance
 * only when none of them answers. A new instance is remembered before its properties are injected,
 * because injection calls back into resolve() on the same thread. All of this runs under one
 * recursive mutex, and a Pass marks where the outermost call ends.
 */
#include "Platform/Container/Container.h"

#include "Platform/Container/BaseConversion.h"
#include "Platform/Container/ProtocolInjector.h"

namespace platform {

// Counts nested calls; the caller already holds `mutex_`, which guards `depth_` and `graph_`.
Container::Pass::Pass(Container& container) : container_(container) {
    ++container_.depth_;
}

Container::Pass::~Pass() {
    if (--container_.depth_ > 0) return;
    // Released after the table is empty: a destructor that resolves starts a fresh pass.
    auto released = std::move(container_.graph_);
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
    container_.graph_.clear();
}

Container::Container(const std::vector<AssemblyClass>& assemblyClasses,
                     const DefinitionOverrides& overrides) {
    try {
        load(assemblyClasses, overrides);
    } catch (...) {
        // The destructor does not run when a constructor throws, so collaborators already filled
        // must be reset here.
        deactivate();
        throw;
    }
}

Container::~Container() {
    deactivate();
}

// The loops stay separate because each needs the one before it finished for all assemblies: a
// collaborator may be any assembly in the list, and a singleton may depend on any definition.
void Container::load(const std::vector<AssemblyClass>& assemblyClasses,
                     const DefinitionOverrides& overrides) {
    std::set<std::type_index> classes;
    for (const auto& assemblyClass : assemblyClasses) {
        if (!classes.insert(assemblyClass.type()).second) {
            throw ContainerException(demangledName(assemblyClass.type()) +
                                     " is listed twice among the assemblies");
        }
        assemblies_.push_back(assemblyClass.make());
    }
    for (const auto& assembly : assemblies_)
        assembly->activate(*this);
    Assembly::Found found;
    for (const auto& assembly : assemblies_)
        assembly->fillCollaborators(assemblies_, found);
    for (const auto& assembly : assemblies_) {
        assembly->collectDefinitions();
        for (const Definition* definition : assembly->definitions()) {
            definitions_.push_back(definition);
            definitionsByClass_[definition->type].push_back(definition);
        }
    }
    // Collecting the accessor again returns the definition already registered, whose address is
    // the key resolve() looks up. This comes before the singletons, so a replaced singleton is
    // never built.
    for (const auto& replacement : overrides.replacements_)
        replacements_[&replacement.owner(assemblies_)->collect(replacement.accessor)] =
            replacement.instance;
    // A singleton already built as another's dependency is simply found again.
    for (const Definition* definition : definitions_) {
        if (definition->scope == Scope::Singleton) resolve(*definition);
    }
}

void Container::deactivate() {
    for (const auto& assembly : assemblies_)
        assembly->deactivate();
}

AnyInstance Container::resolve(const Definition& definition) {
    std::lock_guard lock(mutex_);
    // Declared after the lock, so it is destroyed first and the graph is released while the mutex
    // is still held.
    Pass pass(*this);
    // A replacement is returned as it is, whatever the scope, and gets no injection.
    if (auto replaced = replacements_.find(&definition); replaced != replacements_.end())
        return replaced->second;
    // Checked before the scope, because injectExisting() enters its object here for a definition
    // of any scope.
    if (auto shared = graph_.find(&definition); shared != graph_.end()) return shared->second;
    switch (definition.scope) {
    case Scope::Singleton:
        if (auto single = singletons_.find(&definition); single != singletons_.end())
            return single->second;
        break;
    case Scope::WeakSingleton:
        // The first lookup creates an empty weak entry, which locks to null and falls through to
        // building. The same happens once the last holder has let go.
        if (auto alive = weakSingletons_[&definition].lock())
            return definition.instance(std::move(alive));
        break;
    case Scope::Prototype:
        // Set only while that prototype's properties are being injected, so a path such as A -> B
        // -> A is caught even when B has another scope.
        if (prototypesUnderConstruction_.contains(&definition)) {
            throw ContainerException("Prototype " + definition.description() +
                                     " depends on itself; each resolution would build another");
        }
        break;
    case Scope::ObjectGraph:
        break;
    }
    AnyInstance instance = definition.instance(definition.create());
    remember(definition, instance);
    try {
        inject(definition, instance);
    } catch (...) {
        // Drops the half-injected instance, so a later resolve builds a new one instead of finding
        // it.
        forget(definition);
        throw;
    }
    // From here the same resolution may ask for this prototype again and get another instance.
    if (definition.scope == Scope::Prototype) prototypesUnderConstruction_.erase(&definition);
    return instance;
}

// Before its properties are set, so a cycle back to the definition finds this instance.
void Container::remember(const Definition& definition, const AnyInstance& instance) {
    switch (definition.scope) {
    case Scope::ObjectGraph:
        graph_[&definition] = instance;
        break;
    case Scope::Prototype:
        prototypesUnderConstruction_.insert(&definition);
        break;
    case Scope::Singleton:
        singletons_[&definition] = instance;
        break;
    case Scope::WeakSingleton:
        // Holds no ownership; during injection the local `instance` in resolve() keeps the object
        // alive.
        weakSingletons_[&definition] = instance.object();
        break;
    }
}

// The definition sits in one table at most, according to its scope; erasing an absent key does
// nothing.
void Container::forget(const Definition& definition) {
    graph_.erase(&definition);
    prototypesUnderConstruction_.erase(&definition);
    singletons_.erase(&definition);
    weakSingletons_.erase(&definition);
}

// Steps run in list order, inherited ones before the definition's own, and injection by protocol
// comes last.
void Container::inject(const Definition& definition, const AnyInstance& instance) {
    for (const auto& property : definition.properties)
        property.inject(instance.object().get());
    if (definition.injectByProtocol) {
        ProtocolInjector injector(*this);
        definition.injectByProtocol(instance.object().get(), injector);
    }
}

// Judges by the class each definition builds, not by replacements. A parent and its child can both
// match and so make the request ambiguous. Only a successful answer is cached, which holds because
// `definitions_` does not change after loading.
const Definition& Container::adopterOf(std::type_index interface,
                                       const std::type_info& interfacePointer) {
    std::lock_guard lock(mutex_);
    if (auto known = adopters_.find(interface); known != adopters_.end()) return *known->second;
    std::vector<const Definition*> matches;
    for (const Definition* definition : definitions_) {
        // A null pointer is enough: the question is whether the class converts, and no instance
        // exists yet.
        void* none = nullptr;
        if (convertToBase(none, *definition->pointerType, interfacePointer))
            matches.push_back(definition);
    }
    if (matches.empty())
        throw ContainerException("No definition's class adopts " + demangledName(interface));
    if (matches.size() > 1) {
        std::string names;
        for (const Definition* match : matches)
            names += (names.empty() ? "" : ", ") + match->description();
        throw ContainerException(std::to_string(matches.size()) + " definitions adopt " +
                                 demangledName(interface) + " (" + names +
                                 "); injection by protocol needs exactly one");
    }
    adopters_[interface] = matches.front();
    return *matches.front();
}

void Container::injectExisting(std::shared_ptr<void> object, std::type_index type,
                               ProtocolInjectable* injectable) {
    std::lock_guard lock(mutex_);
    Pass pass(*this);
    // Looks up the exact class, so a definition of a base class does not apply to an object of a
    // derived one.
    auto candidates = definitionsByClass_.find(type);
    if (candidates == definitionsByClass_.end()) {
        // Without a definition there are no property steps to run, but injection by protocol still
        // applies.
        if (injectable) {
            ProtocolInjector injector(*this);
            injectable->injectPropertiesByProtocol(injector);
        }
        return;
    }
    if (candidates->second.size() > 1) {
        throw ContainerException(std::to_string(candidates->second.size()) + " definitions build " +
                                 demangledName(type) + "; an existing object needs exactly one");
    }
    const Definition& definition = *candidates->second.front();
    AnyInstance instance = definition.instance(std::move(object));
    // Entered whatever the scope, so a dependency that refers back gets this object and not a new
    // one. The entry lasts for this pass; the singleton tables are left as they were.
    graph_[&definition] = instance;
    inject(definition, instance);
}

} // namespace platform
