#pragma once

#include "Platform/Foundation/QVError.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>

class QVResponseStatus;

// (response object, envelope status, error); runs once, on the main queue.
using QVRequestCompletion =
    std::function<void(std::shared_ptr<const nlohmann::json> responseObject,
                       std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error)>;

// A request that knows its own endpoint.
class QVRequestProtocol {
public:
    virtual ~QVRequestProtocol() = default;

    virtual void performWithCompletionBlock(QVRequestCompletion completion) = 0;
};
