#pragma once

#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QVResponseStatus;

inline constexpr const char* QVResponseValidatorErrorDomain = "com.quovana.responsevalidator";
// The user-info key of the server's status code word.
inline constexpr const char* QVResponseValidatorErrorCode = "com.quovana.errorcode";
// The answer is nil, JSON null, or neither an object nor an array.
inline constexpr int64_t kQVResponseValidatorInvalidResponseError = 415;
// The "status" block does not report success.
inline constexpr int64_t kQVResponseValidatorStatusError = -1;

// Checks the envelope of a successful answer.
class QVResponseValidating {
public:
    using Completion =
        std::function<void(std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error)>;

    virtual ~QVResponseValidating() = default;

    // Runs synchronously: the completion runs once, before the call returns.
    virtual void validateResponseCompletion(const platform::JSONDocument* responseObject,
                                            const Completion& completion) = 0;
};
