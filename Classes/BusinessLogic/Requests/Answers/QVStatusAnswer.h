#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <tuple>

class QVResponseStatus;

// For a call whose answer carries nothing beyond the envelope: its status (none when the call
// skips validation).
struct QVStatusAnswer {
    using Results = std::tuple<std::shared_ptr<QVResponseStatus>>;

    static Results map(const nlohmann::json&, const std::shared_ptr<QVResponseStatus>& status) {
        return {status};
    }
};
