/*
 * Ties the contacts export interface to the common service base and adds no fields of its own, so
 * nothing from an approval is kept for the upload that follows it.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/ContactsExport/QVContactsExportService.h"

class QVContactsExportServiceImplementation final : public QVBaseService,
                                                    public QVContactsExportService {
public:
    void requestApprovalForFileUploadRecordCountWithCompletion(
        const std::filesystem::path& file, int64_t recordCount,
        QVCompletion<std::optional<std::string>, std::optional<std::string>> completion) override;
    /* The hash and the identifier go into the request as given, an unset one included. */
    void uploadFileWithFileHashApprovalIdCompletion(const std::filesystem::path& file,
                                                    const std::optional<std::string>& fileHash,
                                                    const std::optional<std::string>& approvalId,
                                                    QVCompletion<> completion) override;
};
