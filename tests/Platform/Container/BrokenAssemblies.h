/*
 * Supplies small assemblies for loading into a container, each inheriting the 'node' definition
 * from Base. An assembly lists its accessors in declare(), while the accessor bodies give key,
 * scope, parent and properties, so a mistake can sit in either place. Most are refused while the
 * container is constructed, but Undeclared loads and throws only when its unlisted accessor is
 * called.
 */
#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"
#include "tests/Platform/Container/SampleAssembly.h"

#include <memory>
#include <vector>

// Assemblies with one mistake each, which the container must refuse with a clear message.
namespace broken {

class Node {
public:
    std::shared_ptr<Node> next;
};

class Base : public platform::Assembly, public platform::InitialAssembly {
public:
    std::shared_ptr<Node> node() { return define<Node>("node"); }
};

class WithoutCollaborator : public Base {
public:
    std::shared_ptr<sample::SampleServices> services;

protected:
    void declare() override {
        // Loaded without an assembly that is a SampleServices, this required collaborator cannot
        // be filled and the load fails.
        collaborator(services);
        accessors(&Base::node);
    }
};

// Not broken: a collaborator it can do without.
class WithOptionalCollaborator : public Base {
public:
    std::shared_ptr<sample::SampleServices> services;

protected:
    void declare() override {
        optionalCollaborator(services);
        accessors(&Base::node);
    }
};

class DuplicateKey : public Base {
public:
    // Reuses the key of the inherited node(). Definitions clash by key, so the different method
    // name does not help once both accessors are listed.
    std::shared_ptr<Node> other() { return define<Node>("node"); }

protected:
    void declare() override { accessors(&Base::node, &DuplicateKey::other); }
};

class ParentCycle : public Base {
public:
    // Each of the two names the other as parent, so following the parents from either one never
    // reaches a root.
    std::shared_ptr<Node> first() { return define<Node>("first", parent(&ParentCycle::second)); }
    std::shared_ptr<Node> second() { return define<Node>("second", parent(&ParentCycle::first)); }

protected:
    void declare() override { accessors(&ParentCycle::first, &ParentCycle::second); }
};

class UndeclaredParent : public Base {
public:
    std::shared_ptr<Node> child() { return define<Node>("child", parent(&Base::node)); }

protected:
    // node() is inherited and can be called, but it is left out of this list, so the parent of
    // child() is not a declared definition.
    void declare() override { accessors(&UndeclaredParent::child); }
};

class ParentAsInterface : public Base {
public:
    class Cache : public sample::CacheService {};

    // Defines a Cache but returns it as CacheService. That matters because child() uses this
    // accessor as its parent, and a parent must be returned as its class.
    std::shared_ptr<sample::CacheService> cache() { return define<Cache>("cache"); }
    std::shared_ptr<Cache> child() {
        return define<Cache>("child", parent(&ParentAsInterface::cache));
    }

protected:
    void declare() override { accessors(&ParentAsInterface::cache, &ParentAsInterface::child); }
};

class SelfDependentPrototype : public Base {
public:
    // A prototype is built anew for each request, so filling next asks for another loop, which
    // needs another in turn, without end.
    std::shared_ptr<Node> loop() {
        return define<Node>("loop", platform::Scope::Prototype,
                            {{"next", [this](auto& n) { n.next = loop(); }}});
    }
    // Depends on the prototype without being part of its cycle; the error is expected to name
    // 'loop', not this definition.
    std::shared_ptr<Node> holder() {
        return define<Node>("holder", platform::Scope::Singleton,
                            {{"next", [this](auto& n) { n.next = loop(); }}});
    }

protected:
    void declare() override {
        accessors(&SelfDependentPrototype::loop, &SelfDependentPrototype::holder);
    }
};

class PropertyTwice : public Base {
public:
    std::shared_ptr<Node> twice() {
        return define<Node>("twice", {{"next", [](auto&) {}}, {"next", [](auto&) {}}});
    }

protected:
    void declare() override { accessors(&PropertyTwice::twice); }
};

class PropertyTwiceInList : public Base {
public:
    // Repeats a property name in a vector filled before the call, where PropertyTwice does so in a
    // braced list within the call.
    std::shared_ptr<Node> twice() {
        std::vector<platform::InjectedProperty<Node>> properties{{"next", [](auto&) {}}};
        properties.push_back({"next", [](auto&) {}});
        return define<Node>("twice", properties);
    }

protected:
    void declare() override { accessors(&PropertyTwiceInList::twice); }
};

class Undeclared : public Base {
public:
    std::shared_ptr<Node> forgotten() { return define<Node>("forgotten"); }

protected:
    // Lists only the inherited node(), so forgotten() defines a key that the container has not
    // been told about.
    void declare() override { accessors(&Base::node); }
};

} // namespace broken
