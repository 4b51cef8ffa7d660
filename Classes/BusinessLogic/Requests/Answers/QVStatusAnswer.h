#pragma once

#include "Platform/Foundation/JSONView.h"

#include <memory>
#include <tuple>

class QVResponseStatus;

// For a call whose answer carries nothing beyond the envelope: its status (none when the call
// skips validation).
struct QVStatusAnswer {
    using Results = std::tuple<std::shared_ptr<QVResponseStatus>>;

    static Results map(platform::JSONView, const std::shared_ptr<QVResponseStatus>& status) {
        return {status};
    }
};
