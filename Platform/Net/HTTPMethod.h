#pragma once

#include <string_view>

namespace platform {

enum class HTTPMethod { GET, POST, PUT, PATCH, DELETE };

// The method as it goes on the wire ("GET", "POST", ...).
std::string_view httpMethodName(HTTPMethod method);

// GET and DELETE carry their parameters in the query; the others in the body.
bool httpMethodEncodesParametersInURL(HTTPMethod method);

} // namespace platform
