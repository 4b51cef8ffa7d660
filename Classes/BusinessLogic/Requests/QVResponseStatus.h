#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>
#include <optional>
#include <string>

// The "status" block of a server answer.
class QVResponseStatus : public QVModel<QVResponseStatus, QVBaseObject> {
public:
    bool isSuccess = false;
    // Text for the member when the call failed.
    std::optional<std::string> message;
    // The server's word for the outcome ("NON_ACCREDITED", ...), which callers compare.
    std::optional<std::string> code;
    // The HTTP status of a failed request; 0 otherwise. Not mapped.
    int64_t statusCode = 0;

    static const ObjectMapping& objectMapping();
};
