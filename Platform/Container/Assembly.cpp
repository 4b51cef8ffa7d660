/*
 * Runs an assembly's accessors in two modes, switched by `collecting_`. While collecting, `define`
 * ends in registerDefinition(), which stores the definition and leaves it in `collected_` for
 * collect() to return. Otherwise it ends in resolveDefinition(), which looks the key up and hands
 * the definition to the container. Loading needs activate(), then fillCollaborators(), then
 * collectDefinitions(), since each works on what an earlier call stored. deactivate() ends
 * resolution.
 */
#include "Platform/Container/Assembly.h"

#include "Platform/Container/Container.h"
#include "Platform/Container/DemangledName.h"

#include <algorithm>

namespace platform {

namespace {

// typeid of a reference to a polymorphic object gives its dynamic class, so messages name the
// derived assembly.
std::string nameOf(const Assembly& assembly) {
    return demangledName(typeid(assembly));
}

std::string describe(std::string_view key, const Assembly& assembly) {
    return "'" + std::string(key) + "' of " + nameOf(assembly);
}

} // namespace

Assembly::~Assembly() = default;

// The template callers pass `isA<T>` as `is`, so the search itself needs no knowledge of T; `type`
// serves the messages alone.
std::shared_ptr<Assembly> Assembly::uniqueOf(const Active& active, std::type_index type,
                                             bool (*is)(const Assembly& assembly)) {
    Active matches;
    for (const auto& assembly : active) {
        if (is(*assembly)) matches.push_back(assembly);
    }
    if (matches.size() == 1) return matches.front();
    if (matches.empty()) throw ContainerException("No active assembly is a " + demangledName(type));
    std::string names;
    for (const auto& match : matches)
        names += (names.empty() ? "" : ", ") + nameOf(*match);
    throw ContainerException(std::to_string(matches.size()) + " active assemblies are a " +
                             demangledName(type) + " (" + names + "); exactly one must be");
}

std::shared_ptr<Assembly> Assembly::optionalOf(const Active& active, std::type_index type,
                                               bool (*is)(const Assembly& assembly)) {
    // Splits off the empty case, which uniqueOf would report as an error. Several matches still
    // reach uniqueOf and throw.
    if (std::none_of(active.begin(), active.end(), [is](const auto& a) { return is(*a); }))
        return nullptr;
    return uniqueOf(active, type, is);
}

const std::shared_ptr<Assembly>& Assembly::collaboratorOf(const Active& active, Found& found,
                                                          std::type_index type,
                                                          bool (*is)(const Assembly& assembly)) {
    // A first lookup inserts an empty pointer, which the next line fills. The returned reference
    // stays valid while `found` lives, because map nodes do not move.
    auto& assembly = found[type];
    if (!assembly) assembly = uniqueOf(active, type, is);
    return assembly;
}

void Assembly::registerDefinition(std::string_view key, std::optional<Scope> scope,
                                  const ParentLink* parent, const BuiltClass& built,
                                  std::vector<NamedStep> own) {
    // A key can be registered before its own accessor's turn, when a child listed earlier
    // collected it as its parent. The stored definition is reused and the arguments of this call
    // are ignored.
    if (auto found = definitionsByKey_.find(key); found != definitionsByKey_.end()) {
        collected_ = found->second.get();
        return;
    }
    // A definition enters `definitionsByKey_` only once complete, so a chain such as a -> b -> a
    // comes back here with "a" still in `registering_`. Without this check it would recurse
    // without end.
    if (!registering_.emplace(key).second)
        throw ContainerException("Definition " + describe(key, *this) + " is its own ancestor");
    auto definition = std::make_unique<Definition>();
    definition->key = std::string(key);
    definition->assembly = this;
    definition->type = *built.type;
    definition->create = built.create;
    definition->pointerType = built.pointerType;
    definition->injectByProtocol = built.injectByProtocol;

    auto ownsName = [&own](const std::string& name) {
        return std::any_of(own.begin(), own.end(), [&](const auto& p) { return p.name == name; });
    };
    std::vector<Definition::Property> properties;
    properties.reserve(own.size());
    for (auto it = own.begin(); it != own.end(); ++it) {
        // Compares with the earlier steps only, so a step never matches itself.
        if (std::any_of(own.begin(), it, [&](const auto& p) { return p.name == it->name; }))
            throw ContainerException("Definition " + describe(key, *this) + " injects '" +
                                     std::string(it->name) + "' twice");
    }
    Scope inherited = Scope::ObjectGraph;
    if (parent) {
        // Runs the parent's accessor to its end, ancestors included, so `base` already holds its
        // full property list and final scope.
        const Definition& base = collect(parent->call);
        // An inherited step expects a pointer to the class the parent builds, while the upcast
        // yields a pointer to the class its accessor returns. The two must be the same class.
        if (base.type != parent->type) {
            throw ContainerException("Parent " + base.description() + " of '" + std::string(key) +
                                     "' must be returned as its class " + demangledName(base.type) +
                                     ", not as " + demangledName(parent->type));
        }
        inherited = base.scope;
        properties.reserve(base.properties.size() + own.size());
        for (const auto& property : base.properties) {
            // A child's step replaces the parent's step of the same name. Parent {a, b} and child
            // {b, c} give a, then the child's b, then c.
            if (ownsName(property.name)) continue;
            Definition::Property fromParent = property;
            // The newest conversion goes first, so the list leads from the child up. For C
            // deriving from B and B from A, a step of A holds {B to A} in B's definition and {C to
            // B, B to A} in C's.
            fromParent.upcasts.insert(fromParent.upcasts.begin(), parent->upcast);
            properties.push_back(std::move(fromParent));
        }
    }
    for (const auto& step : own)
        properties.push_back({std::string(step.name), step.inject, {}});
    definition->properties = std::move(properties);
    definition->scope = scope.value_or(inherited);

    collected_ = definition.get();
    // The map key must view the definition's own string, since `key` belongs to the accessor's
    // call. The definition stays in place on the heap when its unique_ptr moves, so the view
    // remains valid.
    const std::string_view ownKey = definition->key;
    definitionsByKey_.emplace(ownKey, std::move(definition));
    registering_.erase(registering_.find(key));
}

// Reached from `define` when not collecting: the key alone picks the definition, and the scope,
// parent and properties passed along play no part.
AnyInstance Assembly::resolveDefinition(std::string_view key) {
    if (!container_) throw ContainerException(nameOf(*this) + " is not active in a container");
    auto found = definitionsByKey_.find(key);
    if (found == definitionsByKey_.end()) {
        throw ContainerException("Definition " + describe(key, *this) +
                                 " is not among the accessors its assembly declares");
    }
    return container_->resolve(*found->second);
}

// declare() fills the lists of collaborators and accessor calls that the later loading steps walk.
void Assembly::activate(Container& container) {
    container_ = &container;
    declare();
}

// The container passes the same `found` to each assembly in turn, so a required type is searched
// for once per load.
void Assembly::fillCollaborators(const Active& active, Found& found) {
    for (const auto& collaborator : collaborators_)
        collaborator.fill(collaborator.property, active, found);
}

void Assembly::collectDefinitions() {
    std::set<std::string_view> keys;
    for (const auto& call : accessorCalls_) {
        const Definition& definition = collect(call);
        // Two accessors with one key both yield the first one's definition, so the repeated key is
        // the sign of the clash.
        if (!keys.insert(definition.key).second) {
            throw ContainerException("Two accessors of " + nameOf(*this) + " define '" +
                                     definition.key + "'");
        }
        declared_.push_back(&definition);
    }
    // A parent reached only through a child is registered but never enters `declared_`, the list
    // the container reads, so it is refused here.
    for (const auto& [key, definition] : definitionsByKey_) {
        if (!keys.contains(key)) {
            throw ContainerException("Definition " + definition->description() +
                                     " is a parent but not among the declared accessors");
        }
    }
}

// Also called by the container for replacements; for a key already registered it returns the
// existing definition.
const Definition& Assembly::collect(const AccessorCall& accessorCall) {
    // Calls nest when an accessor names a parent, so the outer call's state is put back on return
    // and on a throw. The returned reference is bound to the definition before `collected_` is
    // reset.
    struct Restore {
        Assembly& assembly;
        bool collecting;
        const Definition* collected;
        ~Restore() {
            assembly.collecting_ = collecting;
            assembly.collected_ = collected;
        }
    } restore{*this, collecting_, collected_};
    collecting_ = true;
    // Cleared so that an accessor that never calls `define` is noticed instead of passing off an
    // earlier result.
    collected_ = nullptr;
    accessorCall(*this);
    if (!collected_)
        throw ContainerException("An accessor of " + nameOf(*this) + " defines nothing");
    return *collected_;
}

// Collaborators are shared pointers, so two assemblies naming each other would keep each other
// alive unless these were reset.
void Assembly::deactivate() {
    container_ = nullptr;
    for (const auto& collaborator : collaborators_)
        collaborator.reset(collaborator.property);
}

} // namespace platform
