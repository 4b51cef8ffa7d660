#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <filesystem>
#include <optional>
#include <string>

// The address-book upload: the approval as form fields and the file as the part "fileContent".
class QVContactsUploadRequestParameters final : public QVBaseRequestParameters {
public:
    // From the approval answer.
    std::optional<std::string> approvalId;
    std::optional<std::string> fileHash;
    std::optional<std::string> fileFormat;
    // Read while the body goes out. A file that cannot be read leaves the part out; the call
    // still goes out with its fields.
    std::optional<std::filesystem::path> fileURL;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
    BodyConstructionBlock bodyConstructionBlock() const override;
};
