#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"
#include "Platform/Foundation/JSONView.h"

#include <memory>
#include <tuple>

class QVResponseStatus;

// What a model answer gives when the answer has no JSON object at its key: a new object with no
// field set, as filling from nothing gives, or no object.
enum class QVMissingModel { Empty, None };

// The JSON object at Key mapped into a new T.
template <class T, QVAnswerKey Key = "obj", QVMissingModel Missing = QVMissingModel::Empty>
struct QVModelAnswer {
    using Results = std::tuple<std::shared_ptr<T>>;

    static Results map(platform::JSONView answer, const std::shared_ptr<QVResponseStatus>&) {
        const platform::JSONView value = QVAnswerKeyPath::valueAt(answer, Key.view());
        if (Missing == QVMissingModel::None && !value.isObject()) return {nullptr};
        return {BaseObject::objectWithProperties<T>(value)};
    }
};
