/*
 * Gives each request method its wire name and tells which methods put parameters in the URL.
 */
#include "Platform/Net/HTTPMethod.h"

namespace platform {

std::string_view httpMethodName(HTTPMethod method) {
    switch (method) {
    case HTTPMethod::GET:
        return "GET";
    case HTTPMethod::POST:
        return "POST";
    case HTTPMethod::PUT:
        return "PUT";
    case HTTPMethod::PATCH:
        return "PATCH";
    case HTTPMethod::DELETE:
        return "DELETE";
    }
    // Reached only by a value outside the enumerators.
    return "GET";
}

bool httpMethodEncodesParametersInURL(HTTPMethod method) {
    return method == HTTPMethod::GET || method == HTTPMethod::DELETE;
}

} // namespace platform
