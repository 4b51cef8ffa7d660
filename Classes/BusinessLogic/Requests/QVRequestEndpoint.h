#pragma once

#include "Platform/Net/HTTPMethod.h"

#include <string_view>

// One REST endpoint: its method, its path relative to the API base ("%@" placeholders filled
// from the request's path components) and how its parameters travel.
struct QVRequestEndpoint {
    enum class Body { Form, Multipart };

    platform::HTTPMethod method;
    std::string_view path;
    Body body = Body::Form;
};
