/*
 * Measures a contacts file and takes its MD5 digest, asks for approval with both and the caller's
 * record count, and in a second request uploads the file itself. The two methods share no state:
 * the caller carries the hash and the approval identifier from the first completion into the
 * second call. An error of either request goes to that call's completion.
 */
#include "Classes/BusinessLogic/Services/ContactsExport/QVContactsExportServiceImplementation.h"

#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsApprovalRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsUploadRequest.h"
#include "Classes/Core/Utils/FileHash/FileHash.h"
#include "Platform/Foundation/FileManager.h"

void QVContactsExportServiceImplementation::requestApprovalForFileUploadRecordCountWithCompletion(
    const std::filesystem::path& file, int64_t recordCount,
    QVCompletion<std::optional<std::string>, std::optional<std::string>> completion) {
    auto size = platform::FileManager::size(file).value_or(0);
    auto digest = FileHash::md5HashOfFileAtPath(file);
    // The first lambda holds references to this method's locals and arguments, so it is valid only
    // until the method returns. The second owns the completion and may outlive the call.
    request<QVContactsApprovalRequest>()->perform(
        [&](QVContactsApprovalRequestParameters& parameters) {
            parameters.actionType = "POST";
            parameters.fileHash = digest;
            parameters.recordCount = recordCount;
            parameters.fileSize = static_cast<int64_t>(size);
        },
        [done = std::move(completion).block()](std::optional<std::string> approvalId,
                                               std::optional<std::string> fileHash,
                                               std::optional<QVError> error) {
            if (error) {
                done(std::nullopt, std::nullopt, std::move(error));
                return;
            }
            // The request answers with the approval identifier first, while this completion takes
            // the hash first. Both are optional strings, so swapping them would still compile.
            done(std::move(fileHash), std::move(approvalId), std::nullopt);
        });
}

void QVContactsExportServiceImplementation::uploadFileWithFileHashApprovalIdCompletion(
    const std::filesystem::path& file, const std::optional<std::string>& fileHash,
    const std::optional<std::string>& approvalId, QVCompletion<> completion) {
    request<QVContactsUploadRequest>()->perform(
        [&](QVContactsUploadRequestParameters& parameters) {
            parameters.approvalId = approvalId;
            parameters.fileHash = fileHash;
            parameters.fileFormat = "IOSRAW";
            parameters.fileURL = file;
        },
        [done = std::move(completion).block()](std::shared_ptr<QVResponseStatus>,
                                               std::optional<QVError> error) {
            done(std::move(error));
        });
}
