/*
 * Streams deflated entries into a zip archive through minizip, under a unique temporary name until
 * the archive is complete. create() opens it, addData() and addFile() each run one beginEntry(),
 * write(), endEntry() sequence, and close() finishes, syncs and renames the file. The zip_ handle
 * is the shared state: a failed step goes through fail(), which clears it, so one bad entry ends
 * the whole archive and later calls report NotOpen.
 */
#include "Platform/Storage/ZipWriter.h"

#include "Platform/Foundation/FileReader.h"

#include <minizip/zip.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Also the size of addFile()'s read buffer. Chunks this small always fit the unsigned length
// minizip takes.
constexpr size_t kChunkSize = 64 * 1024;
constexpr uint64_t kZip64Threshold = 0xffffffffULL;
// General-purpose flag bit 11: entry names are UTF-8.
constexpr uLong kUTF8NamesFlag = 1 << 11;

QVError zipError(int64_t code, const std::string& description) {
    return QVError{kZipErrorDomain, code, {{kQVLocalizedDescriptionKey, description}}};
}

// Entry names are relative paths that stay inside the folder an archive is unpacked into.
bool isValidEntryName(const std::string& name) {
    // A NUL would cut the name short at c_str() in beginEntry(), so the stored name would differ
    // from the one checked here. Some unpackers take a backslash as a separator, which the split
    // on '/' below would not see.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // Only whole components count: "a/../b" and "a/.." are refused, "a..b" passes. For the last
    // component `end` is the name's size, so `start` moves past it and the loop ends.
    while (start <= name.size()) {
        size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// Zip dates carry no time zone, so local time is used. minizip counts months from 0 as std::tm
// does, but takes the full year: a tm_year of 125 becomes 2025.
tm_zip zipTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    tm_zip date{};
    date.tm_sec = static_cast<uInt>(local.tm_sec);
    date.tm_min = static_cast<uInt>(local.tm_min);
    date.tm_hour = static_cast<uInt>(local.tm_hour);
    date.tm_mday = static_cast<uInt>(local.tm_mday);
    date.tm_mon = static_cast<uInt>(local.tm_mon);
    date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return date;
}

// The archive's bytes reach the disk before its name does.
bool syncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when fsync() failed.
    return ::close(fd) == 0 && ok;
}

} // namespace

ZipWriter::ZipWriter(std::filesystem::path path, std::string temporary, void* zip)
    : path_(std::move(path)), temporary_(std::move(temporary)), zip_(zip) {}

std::shared_ptr<ZipWriter> ZipWriter::create(const std::filesystem::path& path,
                                             std::optional<QVError>& error) {
    // mkostemp() replaces the X's in place. Staying in the target's directory keeps both names on
    // one file system, which rename() needs.
    std::string temporary = path.string() + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = zipError(CreateFailed, "cannot create " + path.filename().string());
        return nullptr;
    }
    ::close(fd);
    zipFile zip = zipOpen64(temporary.c_str(), APPEND_STATUS_CREATE);
    if (!zip) {
        ::unlink(temporary.c_str());
        error = zipError(CreateFailed, "cannot create " + path.filename().string());
        return nullptr;
    }
    return std::shared_ptr<ZipWriter>(new ZipWriter(path, std::move(temporary), zip));
}

ZipWriter::~ZipWriter() {
    // After close() or a failure zip_ is null, so a finished archive is left alone.
    if (zip_) fail(NotOpen, "abandoned");
}

// The zipClose() result is ignored because the file is deleted next. With zip_ already null this
// only builds the error.
QVError ZipWriter::fail(int64_t code, const std::string& description) {
    if (zip_) {
        zipClose(zip_, nullptr);
        zip_ = nullptr;
        ::unlink(temporary_.c_str());
    }
    return zipError(code, description);
}

std::optional<QVError> ZipWriter::beginEntry(const std::string& name, std::time_t modified,
                                             uint64_t size) {
    if (!zip_) return zipError(NotOpen, "the archive is closed");
    if (!isValidEntryName(name)) return fail(InvalidName, "invalid entry name");
    zip_fileinfo info{};
    info.tmz_date = zipTime(modified);
    // Negative window bits give raw deflate data without a zlib header, as the zip format
    // requires. `size` only decides whether the entry gets zip64 fields, which must be known
    // before its data is written.
    int result = zipOpenNewFileInZip4_64(zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                         DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                         kUTF8NamesFlag, size >= kZip64Threshold ? 1 : 0);
    if (result != ZIP_OK) return fail(WriteFailed, "cannot add " + name);
    return std::nullopt;
}

std::optional<QVError> ZipWriter::write(const void* bytes, size_t size) {
    const auto* cursor = static_cast<const char*>(bytes);
    // 150000 bytes go out as 65536, 65536 and 18928; an empty entry skips the loop.
    while (size > 0) {
        auto chunk = static_cast<unsigned>(std::min(size, kChunkSize));
        if (zipWriteInFileInZip(zip_, cursor, chunk) != ZIP_OK) {
            return fail(WriteFailed, "cannot write the archive");
        }
        cursor += chunk;
        size -= chunk;
    }
    return std::nullopt;
}

std::optional<QVError> ZipWriter::endEntry() {
    if (zipCloseFileInZip(zip_) != ZIP_OK) return fail(WriteFailed, "cannot write the archive");
    return std::nullopt;
}

std::optional<QVError> ZipWriter::addData(std::span<const uint8_t> bytes, const std::string& name) {
    if (auto error = beginEntry(name, std::time(nullptr), bytes.size())) return error;
    if (auto error = write(bytes.data(), bytes.size())) return error;
    return endEntry();
}

std::optional<QVError> ZipWriter::addFile(const std::filesystem::path& source,
                                          const std::string& name) {
    // Checked before the source is touched, so a closed archive reports NotOpen and not
    // ReadFailed.
    if (!zip_) return zipError(NotOpen, "the archive is closed");
    FileReader file(source);
    struct stat status {};
    if (file.error() || ::stat(source.c_str(), &status) != 0) {
        return fail(ReadFailed, "cannot read " + source.filename().string());
    }
    if (auto error = beginEntry(name, status.st_mtime, file.size())) return error;
    std::string buffer(kChunkSize, '\0');
    while (size_t count = file.read(buffer.data(), buffer.size())) {
        if (auto error = write(buffer.data(), count)) return error;
    }
    // A zero count ends the loop on a failed read too; without this check a truncated entry would
    // be kept.
    if (file.error()) return fail(ReadFailed, "cannot read " + source.filename().string());
    return endEntry();
}

std::optional<QVError> ZipWriter::close() {
    if (!zip_) return zipError(NotOpen, "the archive is closed");
    int result = zipClose(zip_, nullptr);
    // zipClose() frees the handle even when it fails, so it must not be reached again from the
    // destructor.
    zip_ = nullptr;
    // The order matters: rename() runs only once the archive is finished and synced, and it
    // replaces a file already at the path.
    if (result != ZIP_OK || !syncFile(temporary_) ||
        ::rename(temporary_.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        return zipError(WriteFailed, "cannot write " + path_.filename().string());
    }
    return std::nullopt;
}

} // namespace platform
