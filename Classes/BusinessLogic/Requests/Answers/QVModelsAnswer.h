#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"
#include "Platform/Foundation/JSON.h"

#include <memory>
#include <tuple>
#include <vector>

class QVResponseStatus;

// The JSON objects at Key, each mapped into a new T, in order: the elements of an array, or the
// values of an object (its keys unused). Other elements are left out; anything else gives none.
template <class T, QVAnswerKey Key> struct QVModelsAnswer {
    using Results = std::tuple<std::vector<std::shared_ptr<T>>>;

    static Results map(const nlohmann::json& answer, const std::shared_ptr<QVResponseStatus>&) {
        const nlohmann::json& value = QVAnswerKeyPath::valueAt(answer, Key.view());
        std::vector<std::shared_ptr<T>> objects;
        if (!value.is_array() && !value.is_object()) return {objects};
        objects.reserve(value.size());
        for (const auto& element : value) {
            if (element.is_object())
                objects.push_back(BaseObject::objectWithProperties<T>(element));
        }
        return {objects};
    }
};
