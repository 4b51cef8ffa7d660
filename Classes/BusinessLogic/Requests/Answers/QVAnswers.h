#pragma once

#include "Platform/Foundation/JSONView.h"

#include <memory>
#include <tuple>
#include <utility>

class QVResponseStatus;

// Several answer kinds read from one answer: their results in order.
template <class... Parts> struct QVAnswers {
    using Results = decltype(std::tuple_cat(std::declval<typename Parts::Results>()...));

    static Results map(platform::JSONView answer, const std::shared_ptr<QVResponseStatus>& status) {
        return std::tuple_cat(Parts::map(answer, status)...);
    }
};
