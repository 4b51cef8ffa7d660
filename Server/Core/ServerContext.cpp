#include "Server/Core/ServerContext.h"

#include "Server/Content/SampleContent.h"
#include "Server/Messaging/RecordingMessagePublisher.h"

#include <fstream>
#include <mutex>
#include <sys/stat.h>

namespace server {

ServerContext::ServerContext(const SampleServerOptions& options, std::string origin)
    : dataDirectory(options.dataDirectory), origin(std::move(origin)),
      passwordIterations(options.passwordIterations),
      database(options.dataDirectory / "quovana-server.sqlite"),
      catalogue(SampleContent::build(this->origin)),
      publisher(options.publisher ? options.publisher
                                  : std::make_shared<RecordingMessagePublisher>()) {}

std::filesystem::path ServerContext::uploadsFolder(const std::string& kind) const {
    auto folder = dataDirectory / "uploads" / kind;
    std::filesystem::create_directories(folder);
    return folder;
}

void ServerContext::sendTextMessage(const std::string& phoneNumber, const std::string& text) const {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    auto path = dataDirectory / "text-messages.txt";
    std::ofstream(path, std::ios::app) << phoneNumber << ": " << text << "\n";
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
}

} // namespace server
