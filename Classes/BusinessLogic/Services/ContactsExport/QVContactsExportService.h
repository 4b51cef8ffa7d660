#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Brings one contacts file to the server: an approval naming the file's digest, size and number
// of contacts, then the upload with what the approval returned.
class QVContactsExportService {
public:
    virtual ~QVContactsExportService() = default;

    // The file hash and the approval identifier exactly as the server returned them.
    virtual void requestApprovalForFileUploadRecordCountWithCompletion(
        const std::filesystem::path& file, int64_t recordCount,
        QVCompletion<std::optional<std::string>, std::optional<std::string>> completion) = 0;
    virtual void uploadFileWithFileHashApprovalIdCompletion(
        const std::filesystem::path& file, const std::optional<std::string>& fileHash,
        const std::optional<std::string>& approvalId, QVCompletion<> completion) = 0;
};
