#pragma once

#include <string>

namespace server {

// A file part of a multipart request.
struct UploadedFile {
    std::string fileName;
    std::string contentType;
    const std::string* content = nullptr;
};

} // namespace server
