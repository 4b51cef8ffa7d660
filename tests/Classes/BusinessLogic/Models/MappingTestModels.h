#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"
#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Small models that use every mapping kind, for the mapping tests.

class TestChild;
class TestChildSubclass;
class TestRecord;
class TestSubRecord;
class TestBlock;
class TestOverlap;
class TestWords;

// Registered beside the application's classes before main runs.
using TestModelClasses = QVModelClassList<TestChild, TestChildSubclass, TestRecord, TestSubRecord,
                                          TestBlock, TestOverlap, TestWords>;
template <class Derived, class Base> using TestModel = QVModel<Derived, Base, TestModelClasses>;

class TestChild : public TestModel<TestChild, BaseObject> {
public:
    std::optional<std::string> title;
    std::optional<std::string> note;

    static const ObjectMapping& objectMapping();
};

// A subclass that adds nothing to the mapping it inherits.
class TestChildSubclass : public TestModel<TestChildSubclass, TestChild> {};

class TestRecord : public TestModel<TestRecord, BaseObject> {
public:
    bool flag = false;
    int32_t small = 0;
    int64_t count = 0;
    uint64_t size = 0;
    double ratio = 0;
    std::optional<std::string> name;
    std::optional<std::vector<std::string>> tags;
    int32_t action = 0;
    int64_t profileAction = 0;
    uint64_t announcement = 0;
    std::optional<std::string> actionType;
    std::optional<std::string> subscribeKey;
    std::optional<std::string> publishKey;
    platform::OptionalURL link;
    std::optional<QVDate> startDate;
    std::optional<QVDate> day;
    std::shared_ptr<TestChild> child;
    std::optional<std::vector<std::shared_ptr<TestChild>>> children;
    // Not mapped: local to the object.
    std::optional<std::string> local;

    static const ObjectMapping& objectMapping();
};

// Maps "id" and "description" to fields of its own, so the inherited ones stay empty.
class TestSubRecord : public TestModel<TestSubRecord, TestRecord> {
public:
    std::optional<std::string> code;
    std::optional<std::string> about;

    static const ObjectMapping& objectMapping();
};

// A block identified by its first item: setting the items also sets the name.
class TestBlock : public TestModel<TestBlock, BaseObject> {
public:
    std::optional<std::string> name;

    const std::optional<std::vector<std::shared_ptr<TestChild>>>& items() const { return items_; }
    void setItems(std::optional<std::vector<std::shared_ptr<TestChild>>> items);

    static const ObjectMapping& objectMapping();

private:
    std::optional<std::vector<std::shared_ptr<TestChild>>> items_;
};

// One key path inside another: serialising decides by the order of the entries.
class TestOverlap : public TestModel<TestOverlap, BaseObject> {
public:
    std::optional<std::string> whole;
    std::optional<std::string> part;

    static const ObjectMapping& objectMapping();
};

// A JSON list kept as its text, through a kind of its own that writes JSON values only: its
// archive text comes from its JSON form.
class TestWords : public TestModel<TestWords, BaseObject> {
public:
    std::optional<std::string> words;

    static const ObjectMapping& objectMapping();
};
