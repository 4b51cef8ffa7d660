#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"
#include "Platform/Foundation/JSONView.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

class QVResponseStatus;

// A paging cursor at Key, handed back to the server as text: a string as it is, and a whole
// number (as some servers write a timestamp) in its decimal digits. Anything else is no cursor.
template <QVAnswerKey Key> struct QVCursorAnswer {
    using Results = std::tuple<std::optional<std::string>>;

    static Results map(platform::JSONView answer, const std::shared_ptr<QVResponseStatus>&) {
        const platform::JSONView value = QVAnswerKeyPath::valueAt(answer, Key.view());
        switch (value.type()) {
        case platform::JSONView::Type::String:
            return {std::string(value.string())};
        case platform::JSONView::Type::Int64:
            return {std::to_string(value.int64())};
        case platform::JSONView::Type::UInt64:
            return {std::to_string(value.uint64())};
        case platform::JSONView::Type::Double: {
            const double number = value.number();
            if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9e15)
                return {std::to_string(static_cast<int64_t>(number))};
            return {std::nullopt};
        }
        default:
            return {std::nullopt};
        }
    }
};
