#pragma once

#include <string>

namespace qvserver {

// What a scripted request gets instead of its real answer.
struct PubSubFault {
    enum class Kind {
        // `status` with `body`, or the service's error object for the status when `body` is empty.
        Answer,
        // No answer until dropConnections() or stop(), which then drop it.
        Hang,
        // The connection closes before a complete answer.
        Drop,
    };

    Kind kind = Kind::Answer;
    int status = 500;
    std::string body;
};

} // namespace qvserver
