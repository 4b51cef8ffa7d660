/*
 * Reads a log archive from disk and hands its bytes to the upload request. The blocking read runs
 * on a global queue, then control returns to the main queue, where either the request starts or
 * the completion gets the read error.
 */
#include "Classes/BusinessLogic/Services/Logs/QVLogsServiceImplementation.h"

#include "Classes/BusinessLogic/Requests/Requests/Logs/QVLogsRequest.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/FileManager.h"

#include <filesystem>

void QVLogsServiceImplementation::sendLogFileWithPathCompletion(const std::string& path,
                                                                QVCompletion<> completion) {
    auto done = std::move(completion).block();
    platform::DispatchQueue::global(platform::QueuePriority::High)
        ->async([self = shared_from_this(), path, done] {
            // An empty result means the read failed; it is examined only on the main queue, so the
            // completion gets that error there.
            auto data = platform::FileManager::readAll(path);
            platform::DispatchQueue::main()->async([self, path, data = std::move(data), done] {
                if (!data) {
                    done(ApplicationErrors::errorWithCodeAndMessage(
                        kUnreadableLogFileError, "The log archive could not be read."));
                    return;
                }
                self->request<QVLogsRequest>()->perform(
                    [&](QVLogsRequestParameters& parameters) {
                        // Only the last path component is sent: "/tmp/logs/archive.zip" becomes
                        // "archive.zip".
                        parameters.fileName = std::filesystem::path(path).filename().string();
                        parameters.fileData = *data;
                    },
                    [done](auto, std::optional<QVError> error) { done(std::move(error)); });
            });
        });
}
