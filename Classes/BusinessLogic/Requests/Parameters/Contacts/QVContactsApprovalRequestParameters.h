#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>
#include <string>

class QVContactsApprovalRequestParameters final : public QVBaseRequestParameters {
public:
    // MD5 digest of the upload file.
    std::optional<std::string> fileHash;
    // Contacts in the file.
    std::optional<int64_t> recordCount;
    // In bytes.
    std::optional<int64_t> fileSize;
    std::optional<std::string> actionType;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
