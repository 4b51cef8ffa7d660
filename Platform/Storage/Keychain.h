#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct stat;

namespace platform {

inline constexpr const char* kKeychainErrorDomain = "com.quovana.platform.keychain";

// Secret items under a service and an account, kept in one owner-only (0600) file that is
// replaced atomically on every change. Values are never logged or printed. Thread-safe; any
// number of keychains, in this process or others, may share one file: a change re-reads the file
// under a lock on its folder before it writes, and a read re-reads a file that changed.
class Keychain {
public:
    enum ErrorCode : int64_t {
        // The file could not be read or parsed. Reads find what was last read (nothing at first)
        // and changes are refused with this error, so the items it may still hold are never
        // overwritten; every call tries to read it again. removeAll() replaces it.
        CorruptFile = 1,
        // The file could not be written; the keychain kept its previous contents.
        WriteFailed = 2,
    };

    // Library/keychain.json in the data directory of the first call.
    static std::shared_ptr<Keychain> defaultKeychain();

    // Loads the items from `path`; a missing file is an empty keychain. A file readable by
    // others is made owner-only. Temporary files that killed writers left behind are removed
    // here and at every change.
    explicit Keychain(std::filesystem::path path);
    Keychain(const Keychain&) = delete;
    Keychain& operator=(const Keychain&) = delete;

    // The problem met by the latest attempt to read the file, if any.
    [[nodiscard]] std::optional<QVError> openError() const;
    const std::filesystem::path& path() const { return path_; }

    std::optional<std::vector<uint8_t>> data(const std::string& service,
                                             const std::string& account) const;
    std::optional<std::string> string(const std::string& service, const std::string& account) const;

    // Each change is on disk when it returns without an error; on an error nothing changed.
    [[nodiscard]] std::optional<QVError>
    setData(const std::string& service, const std::string& account, std::span<const uint8_t> value);
    [[nodiscard]] std::optional<QVError>
    setString(const std::string& service, const std::string& account, const std::string& value);
    [[nodiscard]] std::optional<QVError> remove(const std::string& service,
                                                const std::string& account);
    [[nodiscard]] std::optional<QVError> removeAll();

private:
    using Key = std::pair<std::string, std::string>;
    using Items = std::map<Key, std::vector<uint8_t>>;
    // Which file was read: a change by anyone replaces the file, so one of these differs.
    struct Stamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modified = 0;
        int64_t changed = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    static Stamp stampOf(const struct stat& status);
    static std::optional<Stamp> currentStamp(const std::filesystem::path& path);
    // Reads the file into items_; on an error items_ stay as they were.
    std::optional<QVError> load() const;
    // Reads the file again when it is not the one read last, or reading it failed.
    void refresh() const;
    // Re-reads the file under the folder's lock, lets `edit` change the items (false: nothing
    // to write) and writes them. A file that cannot be read refuses the change unless
    // `replacesUnreadable`.
    [[nodiscard]] std::optional<QVError> change(const std::function<bool(Items&)>& edit,
                                                bool replacesUnreadable);
    [[nodiscard]] std::optional<QVError> write(const Items& items);

    const std::filesystem::path path_;
    mutable std::mutex mutex_;
    // What the file held when last read, refreshed by reads.
    mutable Items items_;
    mutable std::optional<Stamp> stamp_;
    mutable std::optional<QVError> openError_;
};

} // namespace platform
