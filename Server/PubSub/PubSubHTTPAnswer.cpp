/*
 * Builds compact JSON answers; dump's default error handler would throw on invalid UTF-8.
 */
#include "Server/PubSub/PubSubHTTPAnswer.h"

#include <nlohmann/json.hpp>

namespace qvserver {

PubSubHTTPAnswer PubSubHTTPAnswer::json(int status, const nlohmann::json& body) {
    return raw(status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace qvserver
