/*
 * Collects the parts of a form in call order, each tagged with the kind that tells the sender
 * which members to use. The initialisers are positional and must follow the member order of Part.
 */
#include "Platform/Net/MultipartForm.h"

namespace platform {

void MultipartForm::appendField(std::string name, std::string value) {
    parts_.push_back(Part{Kind::Field, std::move(name), std::move(value), {}, {}, {}});
}

void MultipartForm::appendData(std::string name, std::string data, std::string fileName,
                               std::string mimeType) {
    parts_.push_back(Part{Kind::Data,
                          std::move(name),
                          std::move(data),
                          {},
                          std::move(fileName),
                          std::move(mimeType)});
}

void MultipartForm::appendFile(std::string name, std::filesystem::path path, std::string fileName,
                               std::string mimeType) {
    // Only the path is stored; the disk is not touched until HTTPTransfer sets up the request.
    parts_.push_back(Part{Kind::File,
                          std::move(name),
                          {},
                          std::move(path),
                          std::move(fileName),
                          std::move(mimeType)});
}

} // namespace platform
