#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

// The log upload: no form fields, the zipped log as the part "logFile".
class QVLogsRequestParameters final : public QVBaseRequestParameters {
public:
    // The archive's own file name.
    std::string fileName;
    // Without it the upload goes out without a part.
    std::optional<std::string> fileData;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
    BodyConstructionBlock bodyConstructionBlock() const override;
};
