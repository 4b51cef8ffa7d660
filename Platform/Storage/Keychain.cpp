#include "Platform/Storage/Keychain.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr char kHexDigits[] = "0123456789abcdef";

QVError makeError(int64_t code, const std::string& description) {
    return QVError{kKeychainErrorDomain, code, {{kQVLocalizedDescriptionKey, description}}};
}

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now so that a failing close (a lost write) can be seen.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string toHex(const std::vector<uint8_t>& bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        hex.push_back(kHexDigits[byte >> 4]);
        hex.push_back(kHexDigits[byte & 0x0f]);
    }
    return hex;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::vector<uint8_t>> fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = hexValue(hex[i]);
        int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Owner-only temporary file beside the target, flushed to disk, then renamed over it, so a
// reader sees either the old or the new file and never a torn one.
std::optional<std::string> writeAtomically(const std::filesystem::path& path,
                                           const std::string& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot create the keychain folder: " + ec.message();

    std::string temporary = path.string() + ".XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return systemError("cannot create a temporary keychain file");
    bool ok = ::fchmod(file.get(), kOwnerOnly) == 0 && writeAll(file.get(), bytes) &&
              ::fsync(file.get()) == 0;
    std::string failure = ok ? std::string() : systemError("cannot write the keychain file");
    if (!file.close() && ok) {
        ok = false;
        failure = systemError("cannot close the keychain file");
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = systemError("cannot replace the keychain file");
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return failure;
    }
    auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
    return std::nullopt;
}

} // namespace

Keychain::Keychain(std::filesystem::path path) : path_(std::move(path)) {
    load();
}

void Keychain::load() {
    FileDescriptor file(::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno != ENOENT) openError_ = makeError(CorruptFile, systemError("cannot open"));
        return;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        openError_ = makeError(CorruptFile, "the keychain is not a regular file");
        return;
    }
    if (status.st_uid != ::geteuid()) {
        openError_ = makeError(CorruptFile, "the keychain file belongs to another user");
        return;
    }
    if ((status.st_mode & 07777) != kOwnerOnly && ::fchmod(file.get(), kOwnerOnly) != 0) {
        openError_ = makeError(CorruptFile, systemError("cannot make the keychain owner-only"));
        return;
    }

    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            openError_ = makeError(CorruptFile, systemError("cannot read"));
            return;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }

    auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("items") || !document["items"].is_array()) {
        openError_ = makeError(CorruptFile, "the keychain file is not a keychain");
        return;
    }
    Items items;
    for (const auto& item : document["items"]) {
        std::optional<std::vector<uint8_t>> value;
        if (item.is_object() && item.contains("service") && item["service"].is_string() &&
            item.contains("account") && item["account"].is_string() && item.contains("value") &&
            item["value"].is_string()) {
            value = fromHex(item["value"].get<std::string>());
        }
        if (!value) {
            openError_ = makeError(CorruptFile, "the keychain file is not a keychain");
            return;
        }
        items[{item["service"].get<std::string>(), item["account"].get<std::string>()}] =
            std::move(*value);
    }
    items_ = std::move(items);
}

std::optional<QVError> Keychain::openError() const {
    std::lock_guard lock(mutex_);
    return openError_;
}

std::optional<std::vector<uint8_t>> Keychain::data(const std::string& service,
                                                   const std::string& account) const {
    std::lock_guard lock(mutex_);
    auto it = items_.find({service, account});
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Keychain::string(const std::string& service,
                                            const std::string& account) const {
    auto bytes = data(service, account);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<QVError> Keychain::setData(const std::string& service, const std::string& account,
                                         std::span<const uint8_t> value) {
    std::lock_guard lock(mutex_);
    Items items = items_;
    items[{service, account}].assign(value.begin(), value.end());
    return commit(std::move(items));
}

std::optional<QVError> Keychain::setString(const std::string& service, const std::string& account,
                                           const std::string& value) {
    return setData(service, account,
                   std::span(reinterpret_cast<const uint8_t*>(value.data()), value.size()));
}

std::optional<QVError> Keychain::remove(const std::string& service, const std::string& account) {
    std::lock_guard lock(mutex_);
    Items items = items_;
    if (items.erase({service, account}) == 0) return std::nullopt;
    return commit(std::move(items));
}

std::optional<QVError> Keychain::removeAll() {
    std::lock_guard lock(mutex_);
    return commit(Items());
}

std::optional<QVError> Keychain::commit(Items items) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : items) {
        list.push_back({{"service", key.first}, {"account", key.second}, {"value", toHex(value)}});
    }
    std::string text;
    try {
        text = nlohmann::json{{"items", std::move(list)}}.dump();
    } catch (const nlohmann::json::exception&) {
        return makeError(WriteFailed, "service and account names must be UTF-8");
    }
    if (auto failure = writeAtomically(path_, text)) {
        return makeError(WriteFailed, *failure);
    }
    items_ = std::move(items);
    return std::nullopt;
}

} // namespace platform
