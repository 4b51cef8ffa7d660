#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// Small settings by key, kept in one JSON file. Every change is written at once, atomically;
// an unreadable or corrupt file reads as empty and stays as it is until the next change.
// Thread-safe.
class UserDefaults {
public:
    // Library/Preferences/defaults.json in the data directory of the first call.
    static std::shared_ptr<UserDefaults> standardUserDefaults();

    explicit UserDefaults(std::filesystem::path file);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // Absent keys and values of another type read as false, 0, 0.0 and nothing. Numbers and
    // booleans read as one another.
    bool boolForKey(const std::string& key) const;
    int64_t integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    std::optional<std::string> stringForKey(const std::string& key) const;
    // Any JSON value; an archived object is stored as its JSON dictionary.
    std::optional<nlohmann::json> objectForKey(const std::string& key) const;

    void setBoolForKey(bool value, const std::string& key);
    void setIntegerForKey(int64_t value, const std::string& key);
    void setDoubleForKey(double value, const std::string& key);
    void setStringForKey(std::string value, const std::string& key);
    // A null value removes the key.
    void setObjectForKey(const nlohmann::json& value, const std::string& key);
    void removeObjectForKey(const std::string& key);

    // Writes changes that could not be written yet; true when the file holds every change.
    bool synchronize();

    const std::filesystem::path& file() const { return file_; }

private:
    void set(const std::string& key, nlohmann::json value);
    std::optional<nlohmann::json> valueForKey(const std::string& key) const;
    bool write();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::unique_ptr<nlohmann::json> values_;
    bool dirty_ = false;
};

} // namespace platform
