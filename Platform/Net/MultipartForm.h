#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The parts of a multipart/form-data body, in the order they are sent. File parts are read from
// disk while the body goes out, never loaded whole.
class MultipartForm {
public:
    enum class Kind { Field, Data, File };

    struct Part {
        Kind kind = Kind::Field;
        std::string name;
        // The field text or the data bytes; empty for a file part.
        std::string content;
        std::filesystem::path path;
        std::string fileName;
        std::string mimeType;
    };

    void appendField(std::string name, std::string value);
    void appendData(std::string name, std::string data, std::string fileName, std::string mimeType);
    void appendFile(std::string name, std::filesystem::path path, std::string fileName,
                    std::string mimeType);

    const std::vector<Part>& parts() const { return parts_; }

private:
    std::vector<Part> parts_;
};

} // namespace platform
