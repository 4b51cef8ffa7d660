/*
 * Wraps POSIX calls and std::filesystem so that failures come back as values: operations that
 * change the disk return a QVError built from the errno code, while queries answer false or
 * nothing. writeAtomically and removeTemporaries both build on temporaryPrefix, which is how the
 * second recognises the files the first can leave behind; a change to the naming must reach both.
 */
#include "Platform/Foundation/FileManager.h"

#include "Platform/Foundation/FileReader.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal came before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part: with 4 of 10 bytes written, the next round offers the last
        // 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes a completed rename durable; file systems that cannot sync a folder are left as they are.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// For "dir/a.json" this gives ".a.json.tmp-".
std::string temporaryPrefix(const std::filesystem::path& path) {
    return "." + path.filename().string() + ".tmp-";
}

} // namespace

QVError FileManager::errorWithCode(int code, const std::filesystem::path& path) {
    return QVError{
        kPOSIXErrorDomain,
        code,
        {{kQVLocalizedDescriptionKey, std::strerror(code)}, {kFilePathErrorKey, path.string()}}};
}

bool FileManager::exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileManager::isDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::optional<uint64_t> FileManager::size(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    auto bytes = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return bytes;
}

std::optional<QVError> FileManager::remove(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present and can be
    // removed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return errorWithCode(ENOENT, path);
    }
    std::filesystem::remove_all(path, error);
    if (error) return errorWithCode(error.value(), path);
    return std::nullopt;
}

std::optional<QVError> FileManager::createDirectories(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return errorWithCode(error.value(), path);
    // Success means that a folder is really there, not just that the call above reported no error.
    if (!std::filesystem::is_directory(path, error)) return errorWithCode(ENOTDIR, path);
    return std::nullopt;
}

std::optional<QVError> FileManager::writeAtomically(const std::filesystem::path& path,
                                                    std::string_view bytes, mode_t mode) {
    // A path such as "dir/" names no file to rename onto.
    if (!path.has_filename()) return errorWithCode(EINVAL, path);
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // mkostemp replaces the six X's in this string, which then holds the real name. Sharing the
    // target's folder keeps both on one file system, which rename needs.
    std::string temporary = (folder / (temporaryPrefix(path) + "XXXXXX")).string();

    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errorWithCode(errno, path);
    // The code comes in as an argument, so errno is read before close and unlink can overwrite it.
    auto fail = [&](int code) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return errorWithCode(code, path);
    };
    // The mode is set only once the bytes are complete: until then the file stays owner-only,
    // also when a killed process leaves it behind.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0 || ::fchmod(fd, mode) != 0) return fail(errno);
    // close can report a late write error, so it must succeed before the old file is replaced.
    int closed = ::close(fd);
    // Keeps fail from closing the number again, which another thread may have been given by now.
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
    syncFolder(folder);
    return std::nullopt;
}

void FileManager::removeTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = temporaryPrefix(path);
    // mkostemp's six random characters follow the prefix.
    const size_t length = prefix.size() + 6;
    std::error_code error;
    // Collected first, because removing entries during the walk leaves it unspecified what the
    // iterator still visits.
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // For the file "a" the prefix ".a.tmp-" has 7 characters, so only names of exactly 13
        // match.
        if (name.size() == length && name.starts_with(prefix)) leftovers.push_back(it->path());
    }
    for (const auto& leftover : leftovers)
        std::filesystem::remove(leftover, error);
}

std::optional<std::string> FileManager::readAll(const std::filesystem::path& path) {
    FileReader reader(path);
    if (reader.error()) return std::nullopt;
    std::string content;
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        size_t count = reader.read(buffer.data(), buffer.size());
        if (count == 0) break;
        content.append(buffer.data(), count);
    }
    // read returns 0 both at the end and on failure; only this check keeps a partial content from
    // passing as whole.
    if (reader.error()) return std::nullopt;
    return content;
}

} // namespace platform
