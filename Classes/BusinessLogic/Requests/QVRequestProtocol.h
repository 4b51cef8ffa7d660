#pragma once

#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/QVError.h"

#include <functional>
#include <memory>
#include <optional>

class QVResponseStatus;

// (response object, envelope status, error); runs once, on the main queue. The response object is
// the answer as the HTTP layer parsed it, shared by every reader.
using QVRequestCompletion =
    std::function<void(std::shared_ptr<const platform::JSONDocument> responseObject,
                       std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error)>;

// A request that knows its own endpoint.
class QVRequestProtocol {
public:
    virtual ~QVRequestProtocol() = default;

    virtual void performWithCompletionBlock(QVRequestCompletion completion) = 0;
};
