#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"
#include "Classes/Core/Utils/QVLogger/QVLogFile.h"
#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DispatchQueue;
}

// The diagnostic log of requests and application events, "qv_log.csv" in Documents, newest row
// first and capped near 1 MiB, and its zip archive for upload. Rows carry paths, sizes, codes and
// event names only. Callable from any thread: the time is taken at the call, and the row is
// stamped and written on the logger's serial queue, so the caller never builds the date formatter;
// rows queued together are written in one rewrite.
class QVLogger : public std::enable_shared_from_this<QVLogger> {
public:
    static constexpr const char* kLogFileName = "qv_log.csv";
    static constexpr const char* kQueueLabel = "QVLogger.queue";
    // Fields of an event row other than its time stamp and name.
    static constexpr const char* kEmptyField = "----";
    // Archive errors, in the application's domain; writing rows reports none.
    static constexpr int64_t kNoLogRowsError = -330;
    static constexpr int64_t kArchiveNameError = -331;

    // Writes into Documents, as it is when the logger is first asked for.
    static std::shared_ptr<QVLogger> sharedInstance();
    explicit QVLogger(const std::filesystem::path& documentsDirectory);

    const std::filesystem::path& filePath() const { return file_.path(); }

    // Nothing is logged without a path or a version.
    void logRequestWithPathDurationBytesSentBytesReceivedStatusCodeAppVersion(
        const std::optional<std::string>& path, double duration, uint64_t bytesSent,
        uint64_t bytesReceived, int64_t statusCode, const std::optional<std::string>& appVersion);
    // Nothing is logged without a name.
    void logEventWithName(const std::optional<std::string>& name);
    void removeLogs();
    // Zips the log as it stands after every row queued so far into
    // "<Documents>/<name>_<oldest time stamp>_<newest time stamp>.zip", the name reduced to
    // letters, digits and "_.:-". The completion runs on the main queue with the archive's path,
    // or with nothing and an error when there is no log row or the archive could not be written.
    void createZipFileNameCompletion(const std::string& name,
                                     QVCompletion<std::optional<std::string>> completion);

    // "yyyy-MM-dd'T'HH:mm:ss.SSS" in GMT.
    static std::string timestamp(QVDate date);
    // The archive's path for a name and two time stamps; nothing when it would leave the folder.
    static std::optional<std::filesystem::path>
    archivePath(const std::filesystem::path& documentsDirectory, const std::string& name,
                const std::string& oldest, const std::string& newest);

private:
    // A row without its time stamp, and the time it stands for.
    struct PendingRow {
        QVDate date;
        QVLogFile::Row fields;
    };

    void addRow(QVLogFile::Row fields);
    void writePendingRows();
    void createZipFile(const std::string& name,
                       QVCompletion<std::optional<std::string>>& completion);

    std::filesystem::path documentsDirectory_;
    QVLogFile file_;
    std::shared_ptr<platform::DispatchQueue> queue_;
    std::mutex pendingMutex_;
    std::vector<PendingRow> pendingRows_;
};
