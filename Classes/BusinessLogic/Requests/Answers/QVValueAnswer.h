#pragma once

#include "Classes/BusinessLogic/Models/Mapping/PlainValue.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONView.h"

#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

class QVResponseStatus;

// The value at Key read as the plain mapping kind reads a field of type T (a value T cannot take
// gives T's default; std::optional tells absence apart), or, for T = nlohmann::json, as it is,
// for a caller that keeps it or maps it with collaborators of its own: only that value is built
// into the DOM.
template <class T, QVAnswerKey Key> struct QVValueAnswer {
    using Results = std::tuple<T>;

    static Results map(platform::JSONView answer, const std::shared_ptr<QVResponseStatus>&) {
        const platform::JSONView value = QVAnswerKeyPath::valueAt(answer, Key.view());
        if constexpr (std::is_same_v<T, nlohmann::json>) {
            return {value.toJSON()};
        } else {
            return {PlainValue<T>::read(value).value_or(T())};
        }
    }
};
