#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"
#include "Platform/Foundation/JSONView.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

class QVResponseStatus;

// What a model factory makes of the value at Key: `Factory` is a function of that JSON value.
template <QVAnswerKey Key, auto Factory> struct QVFactoryAnswer {
    using Results = std::tuple<std::invoke_result_t<decltype(Factory), platform::JSONView>>;

    static Results map(platform::JSONView answer, const std::shared_ptr<QVResponseStatus>&) {
        return {std::invoke(Factory, QVAnswerKeyPath::valueAt(answer, Key.view()))};
    }
};
