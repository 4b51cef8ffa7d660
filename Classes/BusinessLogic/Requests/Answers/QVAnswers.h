#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <tuple>
#include <utility>

class QVResponseStatus;

// Several answer kinds read from one answer: their results in order.
template <class... Parts> struct QVAnswers {
    using Results = decltype(std::tuple_cat(std::declval<typename Parts::Results>()...));

    static Results map(const nlohmann::json& answer,
                       const std::shared_ptr<QVResponseStatus>& status) {
        return std::tuple_cat(Parts::map(answer, status)...);
    }
};
