#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <string>

// Uploads the zipped request log.
class QVLogsService {
public:
    virtual ~QVLogsService() = default;

    // The completion receives the upload's error, or nothing on success.
    virtual void sendLogFileWithPathCompletion(const std::string& path,
                                               QVCompletion<> completion) = 0;
};
