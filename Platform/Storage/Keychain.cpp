/*
 * Keeps secret items in a map that mirrors one JSON file, with values in Base64. Reads compare the
 * file's stamp with the one last loaded and load again when they differ. Changes all pass through
 * change(), which locks the folder, loads the current file, edits a copy of the items, writes it
 * and only then adopts it as the mirror. The mutex guards the mirror between threads of one
 * object; the folder lock orders writers across objects and processes. The mutex is taken first,
 * then the folder lock.
 */
#include "Platform/Storage/Keychain.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/Base64.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kOwnerOnly = 0600;

QVError keychainError(int64_t code, const std::string& description) {
    return QVError{kKeychainErrorDomain, code, {{kQVLocalizedDescriptionKey, description}}};
}

// Reads errno, so it must be called before anything else can overwrite it.
std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Owns a descriptor and closes it at the end of the scope. A negative value stands for a failed
// open and is left alone; copying is barred because two owners would close the same number twice.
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

// An exclusive lock on the keychain's folder, held while the file is read, changed and written.
// The file itself cannot carry the lock: every write replaces it. The kernel drops the lock of
// a process that dies.
class KeychainFolderLock {
public:
    // flock belongs to the open file description, and each lock object opens the folder anew, so
    // two keychains within one process exclude each other too. The call waits for the lock and
    // starts again when a signal interrupts it. If the folder cannot be opened, isLocked() stays
    // false.
    explicit KeychainFolderLock(const std::filesystem::path& folder)
        : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (folder_.get() < 0) return;
        int result;
        do {
            result = ::flock(folder_.get(), LOCK_EX);
        } while (result != 0 && errno == EINTR);
        locked_ = result == 0;
    }
    bool isLocked() const { return locked_; }

private:
    // Closing this descriptor releases the lock.
    FileDescriptor folder_;
    bool locked_ = false;
};

std::filesystem::path folderOf(const std::filesystem::path& path) {
    // A bare file name such as keychain.json has an empty parent path, which cannot be opened as a
    // folder; "." stands in for it.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

} // namespace

std::shared_ptr<Keychain> Keychain::defaultKeychain() {
    static auto keychain =
        std::make_shared<Keychain>(ApplicationFolders::library() / "keychain.json");
    return keychain;
}

Keychain::Keychain(std::filesystem::path path) : path_(std::move(path)) {
    // A missing folder holds nothing to clean up.
    KeychainFolderLock lock(folderOf(path_));
    // Without the lock, a temporary file might belong to a writer that is still at work.
    if (lock.isLocked()) FileManager::removeTemporaries(path_);
    openError_ = load();
}

Keychain::Stamp Keychain::stampOf(const struct stat& status) {
    // Seconds and nanoseconds are joined into one number: 3 s and 5 ns give 3000000005.
    return Stamp{status.st_dev, status.st_ino, status.st_size,
                 status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec,
                 status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}

std::optional<Keychain::Stamp> Keychain::currentStamp(const std::filesystem::path& path) {
    struct stat status {};
    // lstat looks at the name itself, so a symbolic link put in the file's place gets a stamp of
    // its own rather than that of its target. A missing file gives no stamp, which equals the
    // empty stamp_ that load() leaves for it.
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return stampOf(status);
}

std::optional<QVError> Keychain::load() const {
    // O_NOFOLLOW makes the open fail on a symbolic link, which then counts as an unreadable
    // keychain. Only ENOENT means an empty one; any other failure keeps items_ and is reported.
    FileDescriptor file(::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno != ENOENT) return keychainError(CorruptFile, systemError("cannot open"));
        items_.clear();
        stamp_.reset();
        return std::nullopt;
    }
    struct stat status {};
    // The checks use the open descriptor and not the path, so they hold for the very file that is
    // read below, even if the name is given to another file meanwhile.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return keychainError(CorruptFile, "the keychain is not a regular file");
    if (status.st_uid != ::geteuid())
        return keychainError(CorruptFile, "the keychain file belongs to another user");
    // The mask includes the set-id and sticky bits, so 0644 and 04600 are both brought to 0600.
    if ((status.st_mode & 07777) != kOwnerOnly && ::fchmod(file.get(), kOwnerOnly) != 0)
        return keychainError(CorruptFile, systemError("cannot make the keychain owner-only"));

    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return keychainError(CorruptFile, systemError("cannot read"));
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }

    // With exceptions turned off, bad JSON gives a discarded value; that is not an object, so it
    // fails the same test as JSON of the wrong shape.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("items") || !document["items"].is_array())
        return keychainError(CorruptFile, "the keychain file is not a keychain");
    // Items are gathered in a local map, so one bad entry refuses the whole file without
    // disturbing items_. If a service and account pair occurs twice, the later entry wins.
    Items items;
    for (const auto& item : document["items"]) {
        std::optional<std::vector<uint8_t>> value;
        if (item.is_object() && item.contains("service") && item["service"].is_string() &&
            item.contains("account") && item["account"].is_string() && item.contains("value") &&
            item["value"].is_string()) {
            value = Base64::decode(item["value"].get<std::string>());
        }
        if (!value) return keychainError(CorruptFile, "the keychain file is not a keychain");
        items[{item["service"].get<std::string>(), item["account"].get<std::string>()}] =
            std::move(*value);
    }
    // Taken from the file that was read, after any change of its mode.
    if (::fstat(file.get(), &status) != 0)
        return keychainError(CorruptFile, systemError("cannot read"));
    items_ = std::move(items);
    stamp_ = stampOf(status);
    return std::nullopt;
}

void Keychain::refresh() const {
    // After an error the file is read on every call, even with an unchanged stamp, so the keychain
    // recovers as soon as the file is readable again.
    if (!openError_ && currentStamp(path_) == stamp_) return;
    openError_ = load();
}

std::optional<QVError> Keychain::openError() const {
    std::lock_guard lock(mutex_);
    return openError_;
}

std::optional<std::vector<uint8_t>> Keychain::data(const std::string& service,
                                                   const std::string& account) const {
    std::lock_guard lock(mutex_);
    // A failed refresh is not reported here: the lookup goes on in the items last read, and
    // openError() tells of the failure.
    refresh();
    auto it = items_.find({service, account});
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Keychain::string(const std::string& service,
                                            const std::string& account) const {
    // The mutex is not recursive; data() takes it, so it must not be held here.
    auto bytes = data(service, account);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<QVError> Keychain::setData(const std::string& service, const std::string& account,
                                         std::span<const uint8_t> value) {
    return change(
        [&](Items& items) {
            items[{service, account}].assign(value.begin(), value.end());
            return true;
        },
        false);
}

std::optional<QVError> Keychain::setString(const std::string& service, const std::string& account,
                                           const std::string& value) {
    return setData(service, account,
                   std::span(reinterpret_cast<const uint8_t*>(value.data()), value.size()));
}

std::optional<QVError> Keychain::remove(const std::string& service, const std::string& account) {
    // Removing an item that is not there erases nothing, so change() skips the write and reports
    // success.
    return change([&](Items& items) { return items.erase({service, account}) > 0; }, false);
}

std::optional<QVError> Keychain::removeAll() {
    return change(
        [](Items& items) {
            items.clear();
            return true;
        },
        true);
}

// The steps depend on their order: the folder must exist before it can be locked, and the file is
// loaded under the lock so that changes made by other writers are carried over instead of lost.
std::optional<QVError> Keychain::change(const std::function<bool(Items&)>& edit,
                                        bool replacesUnreadable) {
    std::lock_guard lock(mutex_);
    if (path_.has_parent_path()) {
        if (auto failure = FileManager::createDirectories(path_.parent_path()))
            return keychainError(WriteFailed, failure->localizedDescription());
    }
    KeychainFolderLock folderLock(folderOf(path_));
    if (!folderLock.isLocked())
        return keychainError(WriteFailed, systemError("cannot lock the keychain's folder"));
    // Under the lock every temporary file of the keychain is a killed writer's.
    FileManager::removeTemporaries(path_);
    openError_ = load();
    if (openError_ && !replacesUnreadable) return openError_;
    // The edit works on a copy, so a failed write leaves items_ matching what was read. An
    // unreadable file starts from an empty set, which happens only for removeAll().
    Items items = openError_ ? Items() : items_;
    if (!edit(items)) return std::nullopt;
    if (auto failure = write(items)) return failure;
    items_ = std::move(items);
    // Taken while the folder is still locked, before another keychain can replace the file; the
    // next read then finds an equal stamp and does not load again.
    stamp_ = currentStamp(path_);
    openError_.reset();
    return std::nullopt;
}

std::optional<QVError> Keychain::write(const Items& items) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : items) {
        list.push_back(
            {{"service", key.first}, {"account", key.second}, {"value", Base64::encode(value)}});
    }
    std::string text;
    try {
        // dump() throws on text that is not valid UTF-8. Values are Base64 by now, so only the
        // names can cause it.
        text = nlohmann::json{{"items", std::move(list)}}.dump();
    } catch (const nlohmann::json::exception&) {
        return keychainError(WriteFailed, "service and account names must be UTF-8");
    }
    // A symbolic link in the file's place is replaced, never followed.
    if (auto failure = FileManager::writeAtomically(path_, text, kOwnerOnly))
        return keychainError(WriteFailed, failure->localizedDescription());
    return std::nullopt;
}

} // namespace platform
