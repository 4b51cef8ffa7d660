/*
 * Sends the contacts upload in two halves: the approval values go through the object mapping, the
 * file through a block that runs once it is handed the form.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVContactsUploadRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Net/MultipartForm.h"

#include <fstream>

namespace {

// The error_code overload gives false for a missing path instead of throwing. Directories stop at
// the first test, and opening the stream then shows whether the file can be opened.
bool isReadableFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && std::ifstream(path).good();
}

} // namespace

const ObjectMapping& QVContactsUploadRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("approvalId", &QVContactsUploadRequestParameters::approvalId),
        plain("fileHash", &QVContactsUploadRequestParameters::fileHash),
        plain("fileFormat", &QVContactsUploadRequestParameters::fileFormat),
    });
    return mapping;
}

QVRequestParameters::BodyConstructionBlock
QVContactsUploadRequestParameters::bodyConstructionBlock() const {
    // Holds its own copy of the path, so the block can outlive this object; the file is tested
    // when the block runs, not when it is made.
    return [fileURL = fileURL](platform::MultipartForm& formData) {
        if (fileURL && isReadableFile(*fileURL)) {
            formData.appendFile("fileContent", *fileURL, "contacts.json", "application/json");
        }
    };
}
