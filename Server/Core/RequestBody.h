#pragma once

#include <map>
#include <string>

namespace server {

// The body of a request as the API reads it: the fields of a form body, or the parts of a
// multipart body (text fields have no file name).
struct RequestBody {
    struct Part {
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    std::multimap<std::string, std::string> form;
    std::multimap<std::string, Part> parts;
};

} // namespace server
