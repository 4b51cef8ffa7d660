#include "Server/Core/ServerContext.h"

#include "Server/Content/SampleContent.h"
#include "Server/Security/SecureRandom.h"

#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

ServerContext::ServerContext(const SampleServerOptions& options, std::string serverOrigin)
    : dataDirectory(options.dataDirectory), origin(std::move(serverOrigin)),
      passwordIterations(options.passwordIterations),
      database(options.dataDirectory / "quovana-server.sqlite"),
      pubSubKeys{accounts.metaValue("subscribeKey", "sub-c-" + SecureRandom::hex(16)),
                 accounts.metaValue("publishKey", "pub-c-" + SecureRandom::hex(16))},
      catalogue(SampleContent::build(this->origin)), publisher(options.publisher) {}

std::filesystem::path ServerContext::uploadsFolder(const std::string& kind) const {
    auto folder = dataDirectory / "uploads" / kind;
    std::filesystem::create_directories(folder);
    return folder;
}

void ServerContext::sendTextMessage(const std::string& phoneNumber, const std::string& text) const {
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
