/*
 * Builds the state the endpoints share and writes the files kept beside the database: members'
 * uploads and the outbox of text messages. Construction opens the database, then takes the keys
 * and the world's time through it, and builds the catalogue from that time. Both writers count a
 * short write as a failure and throw. An upload is booked against the member's quota before its
 * file is written, and the booking is taken back when the write fails.
 */
#include "Server/Core/ServerContext.h"

#include "Server/Content/SampleContent.h"
#include "Server/Content/SampleWorldTime.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ServerTime.h"
#include "Server/Security/SecureRandom.h"

#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

namespace {

// Only this process publishes, so its key lives in memory alone; one kept by an earlier version
// goes from the file.
std::string newPublishKey(AccountStore& accounts) {
    accounts.removeMetaValue("publishKey");
    return "pub-c-" + SecureRandom::hex(16);
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order of this list.
// `database` and `accounts` must therefore stay declared above `pubSubKeys` and `worldTime`, and
// `origin` and `worldTime` above `catalogue`. The catalogue reads the member `origin` because
// `serverOrigin` has been moved from by then.
ServerContext::ServerContext(const SampleServerOptions& options, std::string serverOrigin)
    : dataDirectory(options.dataDirectory), origin(std::move(serverOrigin)),
      passwordIterations(options.passwordIterations), uploadQuotaBytes(options.uploadQuotaBytes),
      database(options.dataDirectory / "quovana-server.sqlite"),
      writes(options.memberWriteBurst, options.memberWritesPerSecond),
      pubSubKeys{accounts.metaValue("subscribeKey", "sub-c-" + SecureRandom::hex(16)),
                 newPublishKey(accounts)},
      worldTime(SampleWorldTime::of(accounts, database.openedVersion() == 0,
                                    options.clock
                                        ? std::chrono::duration_cast<std::chrono::microseconds>(
                                              options.clock().time_since_epoch())
                                              .count()
                                        : ServerTime::now())),
      catalogue(SampleContent::build(this->origin, worldTime, options.feedRounds)),
      publisher(options.publisher) {}

void ServerContext::storeUpload(const std::string& folderKind, const std::string& fileName,
                                const std::string& profileID, const std::string& recordKind,
                                const std::string& content) {
    // Booked before anything touches the disk, so a refused upload leaves no file behind.
    if (!accounts.recordUpload(fileName, profileID, recordKind, int64_t(content.size()),
                               uploadQuotaBytes)) {
        throw ApiError("UPLOAD_QUOTA_EXCEEDED",
                       "Your uploads have reached their limit of " +
                           std::to_string(uploadQuotaBytes / (1024 * 1024)) +
                           " MB; this file was not kept.");
    }
    auto folder = dataDirectory / "uploads" / folderKind;
    std::filesystem::create_directories(folder);
    int file = ::open((folder / fileName).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
    // A failed open skips the write, and a partial one, as on a full disk, counts as failed too.
    bool written =
        file >= 0 && ::write(file, content.data(), content.size()) == ssize_t(content.size());
    if (file >= 0) ::close(file);
    if (!written) {
        std::filesystem::remove(folder / fileName);
        // Gives back the bytes booked above, since the file was not kept.
        accounts.forgetUpload(fileName);
        throw std::runtime_error("The uploaded file could not be stored.");
    }
}

void ServerContext::sendTextMessage(const std::string& phoneNumber, const std::string& text) const {
    // Static, so it is shared by every context in the process and can be locked from a const
    // method.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // Owner-only from the start: the file holds confirmation codes.
    int file = ::open((dataDirectory / "text-messages.txt").c_str(),
                      O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw std::runtime_error("The text message could not be sent.");
    std::string line = phoneNumber + ": " + text + "\n";
    bool written = ::write(file, line.data(), line.size()) == ssize_t(line.size());
    ::close(file);
    if (!written) throw std::runtime_error("The text message could not be sent.");
}

} // namespace server
