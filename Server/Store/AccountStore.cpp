/*
 * Runs the SQL for devices, phone confirmations, uploads and meta values over one shared database
 * reference. Plain writes are single statements; where a read decides a write, as for the upload
 * quota and the initial meta value, both run in one transaction and the result leaves the lambda
 * through a captured local. A phone confirmation is started, counted and ended by separate calls:
 * the store keeps its attempts and expiry but compares neither with a limit.
 */
#include "Server/Store/AccountStore.h"

#include "Server/Core/ServerTime.h"
#include "Server/Store/ServerDatabase.h"

namespace server {

void AccountStore::updateDevice(const std::string& profileID,
                                const std::optional<std::string>& timezone,
                                const std::optional<std::string>& country,
                                const std::optional<std::string>& wifiName,
                                const std::optional<std::string>& deviceName) {
    using D = ServerDatabase;
    // Every column is written anew, so an absent field does not keep the value from an earlier
    // call.
    database_.execute("INSERT OR REPLACE INTO devices (profile_id, timezone, country, wifi_name, "
                      "device_name, updated) VALUES (?, ?, ?, ?, ?, ?)",
                      {profileID, D::nullable(timezone), D::nullable(country),
                       D::nullable(wifiName), D::nullable(deviceName), ServerTime::now()});
}

void AccountStore::startPhoneConfirmation(const std::string& profileID,
                                          const PhoneConfirmation& pending) {
    // Attempts start at a literal 0, whatever `pending.attempts` holds, so a new code gets a fresh
    // count.
    database_.execute("INSERT OR REPLACE INTO phone_confirmations (profile_id, phone_number, "
                      "code_digest, attempts, expires) VALUES (?, ?, ?, 0, ?)",
                      {profileID, pending.phoneNumber, pending.codeDigest, pending.expires});
}

std::optional<AccountStore::PhoneConfirmation>
AccountStore::phoneConfirmation(const std::string& profileID) {
    auto row = database_.queryOne("SELECT phone_number, code_digest, attempts, expires FROM "
                                  "phone_confirmations WHERE profile_id = ?",
                                  {profileID});
    if (!row) return std::nullopt;
    return PhoneConfirmation{row->text(0), row->text(1), row->integer(2), row->integer(3)};
}

void AccountStore::countPhoneConfirmationAttempt(const std::string& profileID) {
    // The database does the adding, so no count read earlier can overwrite a newer one. Without a
    // pending confirmation nothing changes.
    database_.execute("UPDATE phone_confirmations SET attempts = attempts + 1 WHERE profile_id = ?",
                      {profileID});
}

void AccountStore::endPhoneConfirmation(const std::string& profileID) {
    database_.execute("DELETE FROM phone_confirmations WHERE profile_id = ?", {profileID});
}

bool AccountStore::recordUpload(const std::string& fileName, const std::string& profileID,
                                const std::string& kind, int64_t size, int64_t quotaBytes) {
    bool recorded = false;
    database_.transaction([&] {
        auto used = database_.queryOne(
            "SELECT COALESCE(SUM(size), 0) FROM uploads WHERE profile_id = ?", {profileID});
        // Subtracting from the quota avoids the overflow that adding a huge size to the sum could
        // cause. With a quota of 1000 and 900 used, a size of 100 is recorded and 101 is refused.
        if (used->integer(0) > quotaBytes - size) return;
        database_.execute("INSERT INTO uploads (file_name, profile_id, kind, size, created) VALUES "
                          "(?, ?, ?, ?, ?)",
                          {fileName, profileID, kind, size, ServerTime::now()});
        recorded = true;
    });
    return recorded;
}

void AccountStore::forgetUpload(const std::string& fileName) {
    // The quota is summed from these rows, so deleting one gives its bytes back to the member.
    database_.execute("DELETE FROM uploads WHERE file_name = ?", {fileName});
}

void AccountStore::removeMetaValue(const std::string& key) {
    database_.execute("DELETE FROM meta WHERE key = ?", {key});
}

std::string AccountStore::metaValue(const std::string& key, const std::string& initial) {
    std::string value;
    database_.transaction([&] {
        auto row = database_.queryOne("SELECT value FROM meta WHERE key = ?", {key});
        if (row) {
            value = row->text(0);
            return;
        }
        // `initial` counts only while the key has no row; later calls get the stored value, until
        // `removeMetaValue` lets the next caller set a new one.
        database_.execute("INSERT INTO meta (key, value) VALUES (?, ?)", {key, initial});
        value = initial;
    });
    return value;
}

} // namespace server
