#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Logs/QVLogsService.h"

#include <memory>

class QVLogsServiceImplementation final
    : public QVBaseService,
      public QVLogsService,
      public std::enable_shared_from_this<QVLogsServiceImplementation> {
public:
    // The log archive's user-domain error: the file could not be read, so nothing was sent.
    static constexpr int64_t kUnreadableLogFileError = -332;

    // Reads the file on a high-priority queue, then sends it from the main queue as the part
    // "logFile" of a multipart POST.
    void sendLogFileWithPathCompletion(const std::string& path, QVCompletion<> completion) override;
};
