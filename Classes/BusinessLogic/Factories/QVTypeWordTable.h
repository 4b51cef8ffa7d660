#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The classes a factory makes, one row per type word. Words are compared exactly, case included,
// in the order of the rows. Include in a factory's .cpp.
template <class Base> class QVTypeWordTable {
public:
    struct Row {
        std::string_view word;
        std::shared_ptr<Base> (*make)();
        const std::string& (*className)();
    };

    template <class T> static Row row(std::string_view word) {
        return {word, [] { return std::shared_ptr<Base>(std::make_shared<T>()); },
                &BaseObject::classNameOf<T>};
    }

    QVTypeWordTable(std::initializer_list<Row> rows) : rows_(rows) {}

    const Row* rowForType(std::string_view word) const {
        for (const auto& row : rows_)
            if (row.word == word) return &row;
        return nullptr;
    }

    // The type word of a dictionary; none for anything but a dictionary with a text "type".
    static std::optional<std::string_view> typeOf(const nlohmann::json& dictionary) {
        if (!dictionary.is_object()) return std::nullopt;
        auto type = dictionary.find("type");
        if (type == dictionary.end() || !type->is_string()) return std::nullopt;
        return std::string_view(type->template get_ref<const std::string&>());
    }

    // A new object of the class of the dictionary's type word, filled from the whole dictionary;
    // none when the word is not in the table.
    std::shared_ptr<Base> objectWithDictionary(const nlohmann::json& dictionary) const {
        auto type = typeOf(dictionary);
        const Row* row = type ? rowForType(*type) : nullptr;
        if (!row) return nullptr;
        auto object = row->make();
        object->fillWithProperties(dictionary);
        return object;
    }

private:
    std::vector<Row> rows_;
};
