/*
 * Keeps a JSON object in memory as the working copy of a settings file and rewrites the whole file
 * after a change. The typed readers share one locked lookup and convert the copy it returns, while
 * the typed writers and removal all end in one locked setter that marks the object dirty and saves
 * it. A failed save leaves the mark set, so the next change or an explicit synchronize tries
 * again.
 */
#include "Platform/Foundation/UserDefaults.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"

namespace platform {

namespace {
nlohmann::json load(const std::filesystem::path& file) {
    auto bytes = FileManager::readAll(file);
    if (!bytes) return nlohmann::json::object();
    auto values = nlohmann::json::parse(*bytes, nullptr, false);
    // Valid JSON that is not an object, such as [1,2], is also replaced, because assigning by
    // string key to it would throw later.
    if (values.is_discarded() || !values.is_object()) return nlohmann::json::object();
    return values;
}
} // namespace

std::shared_ptr<UserDefaults> UserDefaults::standardUserDefaults() {
    static auto defaults = std::make_shared<UserDefaults>(ApplicationFolders::library() /
                                                          "Preferences" / "defaults.json");
    return defaults;
}

// Reading file_ here relies on its being declared before values_, since members are initialised in
// declaration order.
UserDefaults::UserDefaults(std::filesystem::path file)
    : file_(std::move(file)), values_(std::make_unique<nlohmann::json>(load(file_))) {}

// Defined here, where the JSON type is complete, as the header only forward-declares it. Nothing
// is saved on destruction.
UserDefaults::~UserDefaults() = default;

// Returns a copy, so the caller can inspect the value after the lock is released.
std::optional<nlohmann::json> UserDefaults::valueForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_->find(key);
    if (it == values_->end()) return std::nullopt;
    return *it;
}

bool UserDefaults::boolForKey(const std::string& key) const {
    auto value = valueForKey(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    // Any nonzero number is true, so 0.5 reads as true although it would truncate to 0 as an
    // integer.
    if (value->is_number()) return value->get<double>() != 0;
    return false;
}

int64_t UserDefaults::integerForKey(const std::string& key) const {
    auto value = valueForKey(key);
    if (!value) return 0;
    if (value->is_number_integer()) return value->get<int64_t>();
    if (value->is_number_float()) {
        // Out-of-range values would be undefined behaviour to convert.
        double number = value->get<double>();
        // Written as a negated range test so that NaN, which fails both comparisons, also gives 0.
        // The limits lie just inside the int64_t range; within them the fraction is dropped, so
        // -12.9 becomes -12.
        if (!(number >= -9.2e18 && number <= 9.2e18)) return 0;
        return static_cast<int64_t>(number);
    }
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    return 0;
}

double UserDefaults::doubleForKey(const std::string& key) const {
    auto value = valueForKey(key);
    if (!value) return 0;
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    return 0;
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
    auto value = valueForKey(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<nlohmann::json> UserDefaults::objectForKey(const std::string& key) const {
    return valueForKey(key);
}

void UserDefaults::setBoolForKey(bool value, const std::string& key) {
    set(key, value);
}

void UserDefaults::setIntegerForKey(int64_t value, const std::string& key) {
    set(key, value);
}

void UserDefaults::setDoubleForKey(double value, const std::string& key) {
    set(key, value);
}

void UserDefaults::setStringForKey(std::string value, const std::string& key) {
    set(key, std::move(value));
}

void UserDefaults::setObjectForKey(const nlohmann::json& value, const std::string& key) {
    set(key, value);
}

void UserDefaults::removeObjectForKey(const std::string& key) {
    set(key, nullptr);
}

void UserDefaults::set(const std::string& key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    if (value.is_null()) {
        // Removing an absent key changes nothing, so the file is not rewritten.
        if (values_->erase(key) == 0) return;
    } else {
        (*values_)[key] = std::move(value);
    }
    // Set before the save, because write() clears it on success.
    dirty_ = true;
    write();
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    return !dirty_ || write();
}

// Expects the caller to hold mutex_, which is not recursive, so locking again here would deadlock.
// FileManager's calls give a true result on failure, and either failure leaves dirty_ set for a
// later attempt.
bool UserDefaults::write() {
    if (file_.has_parent_path() && FileManager::createDirectories(file_.parent_path())) {
        return false;
    }
    // Invalid UTF-8 in a string is replaced rather than thrown on.
    const std::string bytes =
        values_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (FileManager::writeAtomically(file_, bytes)) return false;
    dirty_ = false;
    return true;
}

} // namespace platform
