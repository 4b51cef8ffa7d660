#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>
#include <string>
#include <vector>

// Definitions three generations deep whose classes put the inherited base after another, so a
// pointer to the child is not a pointer to its ancestors; and a class that shares from itself.
namespace lineage {

class Tag {
public:
    virtual ~Tag() = default;
    std::string tag = "tag";
};

class Root {
public:
    virtual ~Root() = default;
    std::string rootName;
    std::string replaced;
};

class Middle : public Tag, public Root {
public:
    std::string middleName;
};

class Label {
public:
    virtual ~Label() = default;
    std::string label = "label";
};

class Leaf : public Label, public Middle {
public:
    std::string leafName;
};

class SelfSharing : public std::enable_shared_from_this<SelfSharing> {};

class LineageAssembly : public platform::Assembly, public platform::InitialAssembly {
public:
    std::shared_ptr<Root> root() {
        return define<Root>("root", {{"rootName", [](auto& r) { r.rootName = "root"; }},
                                     {"replaced", [](auto& r) { r.replaced = "root"; }}});
    }
    std::shared_ptr<Middle> middle() {
        return define<Middle>("middle", parent(&LineageAssembly::root),
                              {{"middleName", [](auto& m) { m.middleName = "middle"; }}});
    }
    std::shared_ptr<Leaf> leaf() {
        return define<Leaf>("leaf", parent(&LineageAssembly::middle),
                            {{"replaced", [](auto& l) { l.replaced = "leaf"; }},
                             {"leafName", [](auto& l) { l.leafName = "leaf"; }}});
    }
    // A list put together before the call, as a family of assemblies adds its own to what it
    // shares.
    std::shared_ptr<Root> listed() {
        std::vector<platform::InjectedProperty<Root>> properties{
            {"rootName", [](auto& r) { r.rootName = "listed"; }}};
        properties.push_back({"replaced", [](auto& r) { r.replaced = "listed too"; }});
        return define<Root>("listed", properties);
    }
    std::shared_ptr<SelfSharing> selfSharing() {
        return define<SelfSharing>("selfSharing", platform::Scope::WeakSingleton);
    }

protected:
    void declare() override {
        accessors(&LineageAssembly::root, &LineageAssembly::middle, &LineageAssembly::leaf,
                  &LineageAssembly::listed, &LineageAssembly::selfSharing);
    }
};

} // namespace lineage
