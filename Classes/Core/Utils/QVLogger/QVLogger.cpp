/*
 * Collects log rows from any thread in a pending list guarded by a mutex, and lets one serial
 * queue do all the work on the file. The first row to enter an empty list queues a write, which
 * takes everything gathered by the time it runs. Removing the log and zipping it go through the
 * same queue, so neither overlaps a write. Each queued block holds a shared pointer to the logger,
 * which must therefore be owned by one before any of these calls.
 */
#include "Classes/Core/Utils/QVLogger/QVLogger.h"

#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Storage/ZipWriter.h"

#include <algorithm>
#include <cctype>

namespace {

bool isArchiveNameCharacter(char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == ':' ||
           c == '-';
}

// Drops characters rather than replacing them, so "my log/1" becomes "mylog1" and different names
// can end up the same.
std::string reducedToArchiveNameCharacters(const std::string& text) {
    std::string reduced;
    std::copy_if(text.begin(), text.end(), std::back_inserter(reduced), isArchiveNameCharacter);
    return reduced;
}

} // namespace

std::shared_ptr<QVLogger> QVLogger::sharedInstance() {
    // Built on the first call; the language makes this initialisation run once even when threads
    // race for it.
    static const auto shared =
        std::make_shared<QVLogger>(platform::ApplicationFolders::documents());
    return shared;
}

QVLogger::QVLogger(const std::filesystem::path& documentsDirectory)
    : documentsDirectory_(documentsDirectory), file_(documentsDirectory / kLogFileName),
      queue_(platform::DispatchQueue::makeSerial(kQueueLabel)) {}

std::string QVLogger::timestamp(QVDate date) {
    // Never destroyed: the queue stamps rows on a detached worker, which may still be writing
    // while the process exits and destroys its statics.
    static const auto* formatter = [] {
        auto* made = new platform::DateFormatter();
        made->setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSS");
        // The fixed POSIX locale and GMT keep the stamps independent of the device's language,
        // calendar and time zone settings.
        made->setLocaleIdentifier("en_US_POSIX");
        made->setTimeZone("GMT");
        return made;
    }();
    return formatter->stringFromDate(date);
}

void QVLogger::logRequestWithPathDurationBytesSentBytesReceivedStatusCodeAppVersion(
    const std::optional<std::string>& path, double duration, uint64_t bytesSent,
    uint64_t bytesReceived, int64_t statusCode, const std::optional<std::string>& appVersion) {
    if (!path || !appVersion) return;
    // Seconds become whole milliseconds, cut off rather than rounded: 0.2537 gives 253. A negative
    // duration is raised to 0 first, since converting a negative double to an unsigned type is
    // undefined.
    const auto milliseconds = static_cast<uint64_t>(std::max(duration, 0.0) * 1000);
    addRow({*path, std::to_string(milliseconds), std::to_string(bytesSent),
            std::to_string(bytesReceived), std::to_string(statusCode), *appVersion});
}

void QVLogger::logEventWithName(const std::optional<std::string>& name) {
    if (!name) return;
    // Five fillers after the name make six fields; with the time stamp added later, the row
    // matches the seven header columns.
    addRow({*name, kEmptyField, kEmptyField, kEmptyField, kEmptyField, kEmptyField});
}

void QVLogger::addRow(QVLogFile::Row fields) {
    const QVDate date = platform::Clock::current()->now();
    bool firstPending = false;
    {
        std::lock_guard lock(pendingMutex_);
        // Must be read before the push and under the same lock. Only the row that finds the list
        // empty queues a write; with three quick rows, the second and third join the write of the
        // first.
        firstPending = pendingRows_.empty();
        pendingRows_.push_back({date, std::move(fields)});
    }
    if (firstPending) {
        queue_->async([self = shared_from_this()] { self->writePendingRows(); });
    }
}

void QVLogger::writePendingRows() {
    std::vector<PendingRow> pending;
    {
        std::lock_guard lock(pendingMutex_);
        // Emptying the list under the lock makes the next row queue a write of its own, and the
        // slow formatting and file work below runs without blocking callers.
        pending.swap(pendingRows_);
    }
    std::vector<QVLogFile::Row> rows;
    rows.reserve(pending.size());
    for (auto& row : pending) {
        // The stamp goes in front to fill the first column. Rows stay in the order they were
        // added, oldest first, which addRows needs to leave the newest on top.
        row.fields.insert(row.fields.begin(), timestamp(row.date));
        rows.push_back(std::move(row.fields));
    }
    (void)file_.addRows(rows);
}

void QVLogger::removeLogs() {
    // Writes queued earlier finish first, and their rows are deleted with the file. A later write
    // starts a new log.
    queue_->async(
        [self = shared_from_this()] { (void)platform::FileManager::remove(self->filePath()); });
}

void QVLogger::createZipFileNameCompletion(const std::string& name,
                                           QVCompletion<std::optional<std::string>> completion) {
    // The shared holder means that copying the queued block copies a pointer, not the completion.
    auto holder = std::make_shared<QVCompletion<std::optional<std::string>>>(std::move(completion));
    queue_->async(
        [self = shared_from_this(), name, holder] { self->createZipFile(name, *holder); });
}

void QVLogger::createZipFile(const std::string& name,
                             QVCompletion<std::optional<std::string>>& completion) {
    std::optional<QVError> error;
    auto rows = file_.rows(error);
    if (error) {
        completion(std::nullopt, error);
        return;
    }
    // A header alone is one row, so fewer than two means nothing was logged. The emptiness checks
    // guard the front() calls below.
    if (rows.size() < 2 || rows.back().empty() || rows[1].empty()) {
        completion(std::nullopt, ApplicationErrors::errorWithCodeAndMessage(
                                     kNoLogRowsError, "The log holds no row."));
        return;
    }
    // The last row is the oldest and index 1 the newest; with a single logged row both stamps are
    // the same.
    auto path = archivePath(documentsDirectory_, name, rows.back().front(), rows[1].front());
    if (!path) {
        completion(std::nullopt, ApplicationErrors::errorWithCodeAndMessage(
                                     kArchiveNameError, "The archive name is not usable."));
        return;
    }
    auto zip = platform::ZipWriter::create(*path, error);
    // Each step runs only if the one before it succeeded, so the first error is the one reported.
    if (zip) error = zip->addFile(filePath(), kLogFileName);
    if (zip && !error) error = zip->close();
    if (error) {
        completion(std::nullopt, error);
        return;
    }
    completion(path->string(), std::nullopt);
}

std::optional<std::filesystem::path>
QVLogger::archivePath(const std::filesystem::path& documentsDirectory, const std::string& name,
                      const std::string& oldest, const std::string& newest) {
    const std::string fileName = reducedToArchiveNameCharacters(name) + "_" +
                                 reducedToArchiveNameCharacters(oldest) + "_" +
                                 reducedToArchiveNameCharacters(newest) + ".zip";
    auto folder = documentsDirectory.lexically_normal();
    // A trailing separator leaves an empty last element: "/a/b/" is cut to "/a/b". Without this
    // the parent comparison below would refuse every name.
    if (!folder.has_filename()) folder = folder.parent_path();
    const auto path = (folder / fileName).lexically_normal();
    if (path.parent_path() != folder) return std::nullopt;
    return path;
}
