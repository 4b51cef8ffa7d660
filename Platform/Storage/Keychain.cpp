#include "Platform/Storage/Keychain.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/Base64.h"
#include "Platform/Foundation/FileManager.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kOwnerOnly = 0600;

QVError keychainError(int64_t code, const std::string& description) {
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

private:
    int fd_;
};

} // namespace

std::shared_ptr<Keychain> Keychain::defaultKeychain() {
    static auto keychain =
        std::make_shared<Keychain>(ApplicationFolders::library() / "keychain.json");
    return keychain;
}

Keychain::Keychain(std::filesystem::path path) : path_(std::move(path)) {
    load();
}

void Keychain::load() {
    FileDescriptor file(::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno != ENOENT) openError_ = keychainError(CorruptFile, systemError("cannot open"));
        return;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        openError_ = keychainError(CorruptFile, "the keychain is not a regular file");
        return;
    }
    if (status.st_uid != ::geteuid()) {
        openError_ = keychainError(CorruptFile, "the keychain file belongs to another user");
        return;
    }
    if ((status.st_mode & 07777) != kOwnerOnly && ::fchmod(file.get(), kOwnerOnly) != 0) {
        openError_ = keychainError(CorruptFile, systemError("cannot make the keychain owner-only"));
        return;
    }

    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            openError_ = keychainError(CorruptFile, systemError("cannot read"));
            return;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }

    auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("items") || !document["items"].is_array()) {
        openError_ = keychainError(CorruptFile, "the keychain file is not a keychain");
        return;
    }
    Items items;
    for (const auto& item : document["items"]) {
        std::optional<std::vector<uint8_t>> value;
        if (item.is_object() && item.contains("service") && item["service"].is_string() &&
            item.contains("account") && item["account"].is_string() && item.contains("value") &&
            item["value"].is_string()) {
            value = Base64::decode(item["value"].get<std::string>());
        }
        if (!value) {
            openError_ = keychainError(CorruptFile, "the keychain file is not a keychain");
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
        list.push_back(
            {{"service", key.first}, {"account", key.second}, {"value", Base64::encode(value)}});
    }
    std::string text;
    try {
        text = nlohmann::json{{"items", std::move(list)}}.dump();
    } catch (const nlohmann::json::exception&) {
        return keychainError(WriteFailed, "service and account names must be UTF-8");
    }
    auto failure = path_.has_parent_path() ? FileManager::createDirectories(path_.parent_path())
                                           : std::nullopt;
    if (!failure) failure = FileManager::writeAtomically(path_, text, kOwnerOnly);
    if (failure) return keychainError(WriteFailed, failure->localizedDescription());
    items_ = std::move(items);
    return std::nullopt;
}

} // namespace platform
