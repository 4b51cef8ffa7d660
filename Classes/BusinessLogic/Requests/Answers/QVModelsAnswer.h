#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"
#include "Platform/Foundation/JSONView.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

class QVResponseStatus;

// The JSON objects at Key, each mapped into a new T, in order: the elements of an array, or the
// values of an object (its keys unused). Other elements are left out; anything else gives none.
template <class T, QVAnswerKey Key> struct QVModelsAnswer {
    using Results = std::tuple<std::vector<std::shared_ptr<T>>>;

    static Results map(platform::JSONView answer, const std::shared_ptr<QVResponseStatus>&) {
        const platform::JSONView value = QVAnswerKeyPath::valueAt(answer, Key.view());
        std::vector<std::shared_ptr<T>> objects;
        if (!value.isArray() && !value.isObject()) return {objects};
        objects.reserve(value.size());
        auto add = [&objects](platform::JSONView element) {
            if (element.isObject()) objects.push_back(BaseObject::objectWithProperties<T>(element));
        };
        if (value.isArray()) {
            value.forEachElement(add);
            return {objects};
        }
        // In the order the DOM keeps an object: by key, the last of repeated keys.
        std::vector<std::pair<std::string_view, platform::JSONView>> fields;
        fields.reserve(value.size());
        value.forEachField([&fields](std::string_view key, platform::JSONView field) {
            fields.emplace_back(key, field);
        });
        std::stable_sort(fields.begin(), fields.end(),
                         [](const auto& lhs, const auto& rhs) { return lhs.first < rhs.first; });
        for (size_t index = 0; index < fields.size(); ++index) {
            if (index + 1 < fields.size() && fields[index + 1].first == fields[index].first)
                continue;
            add(fields[index].second);
        }
        return {objects};
    }
};
