#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

inline constexpr const char* kKeychainErrorDomain = "com.quovana.platform.keychain";

// Secret items under a service and an account, kept in one owner-only (0600) file that is
// replaced atomically on every change. Values are never logged or printed. Thread-safe.
class Keychain {
public:
    enum ErrorCode : int64_t {
        // The file could not be read or parsed; the keychain started empty.
        CorruptFile = 1,
        // The file could not be written; the keychain kept its previous contents.
        WriteFailed = 2,
    };

    // Library/keychain.json in the data directory of the first call.
    static std::shared_ptr<Keychain> defaultKeychain();

    // Loads the items from `path`; a missing file is an empty keychain. A file readable by
    // others is made owner-only. A corrupt file gives an empty keychain and openError().
    explicit Keychain(std::filesystem::path path);
    Keychain(const Keychain&) = delete;
    Keychain& operator=(const Keychain&) = delete;

    // The problem met while loading the file, if any.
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

    void load();
    [[nodiscard]] std::optional<QVError> commit(Items items);

    const std::filesystem::path path_;
    mutable std::mutex mutex_;
    Items items_;
    std::optional<QVError> openError_;
};

} // namespace platform
