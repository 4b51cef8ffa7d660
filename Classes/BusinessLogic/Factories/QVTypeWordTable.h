#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/ThreadBlockArena.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The type word of a dictionary; none for anything but a dictionary with a text "type". The text
// lives in the dictionary.
std::optional<std::string_view> QVTypeWordOf(platform::JSONView dictionary);

// The classes a factory makes, one row per type word. Words are compared exactly, case included,
// in the order of the rows.
template <class Base> class QVTypeWordTable {
public:
    struct Row {
        std::string_view word;
        std::shared_ptr<Base> (*make)();
        const std::string& (*className)();
    };

    template <class T> static Row row(std::string_view word) {
        return {word, [] { return std::shared_ptr<Base>(platform::makeSharedInThreadArena<T>()); },
                &BaseObject::classNameOf<T>};
    }

    QVTypeWordTable(std::initializer_list<Row> rows) : rows_(rows) {}

    const Row* rowForType(std::string_view word) const {
        for (const auto& row : rows_)
            if (row.word == word) return &row;
        return nullptr;
    }

    // A new object of the class of the dictionary's type word, filled from the whole dictionary;
    // none when the word is not in the table.
    std::shared_ptr<Base> objectWithDictionary(platform::JSONView dictionary) const {
        auto type = QVTypeWordOf(dictionary);
        const Row* row = type ? rowForType(*type) : nullptr;
        if (!row) return nullptr;
        auto object = row->make();
        object->fillWithProperties(dictionary);
        return object;
    }

private:
    std::vector<Row> rows_;
};
