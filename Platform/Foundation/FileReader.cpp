/*
 * Opens the file once and checks the open descriptor, not the path, so the type and size belong to
 * the file that is read. The first failure stays in error_, and from then on read returns 0
 * without touching the descriptor.
 */
#include "Platform/Foundation/FileReader.h"

#include "Platform/Foundation/FileManager.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileReader::FileReader(const std::filesystem::path& path) : path_(path) {
    // Non-blocking so that a pipe or device at the path cannot hang the open.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        error_ = FileManager::errorWithCode(errno, path_);
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        error_ = FileManager::errorWithCode(errno, path_);
    } else if (!S_ISREG(info.st_mode)) {
        error_ = FileManager::errorWithCode(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, path_);
    } else {
        size_ = static_cast<uint64_t>(info.st_size);
    }
}

FileReader::~FileReader() {
    // Also closes a descriptor that opened but was refused, such as a folder's.
    if (fd_ >= 0) ::close(fd_);
}

size_t FileReader::read(char* buffer, size_t capacity) {
    if (error_ || capacity == 0) return 0;
    for (;;) {
        ssize_t count = ::read(fd_, buffer, capacity);
        if (count >= 0) return static_cast<size_t>(count);
        // An interrupted read is simply repeated.
        if (errno != EINTR) {
            error_ = FileManager::errorWithCode(errno, path_);
            return 0;
        }
    }
}

} // namespace platform
