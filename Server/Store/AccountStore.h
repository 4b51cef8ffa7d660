#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class ServerDatabase;

// The smaller records of an account: device facts, pending phone confirmations, uploaded files
// and the server's own keys.
class AccountStore {
public:
    struct PhoneConfirmation {
        std::string phoneNumber;
        std::string codeDigest;
        int64_t attempts = 0;
        int64_t expires = 0;
    };

    explicit AccountStore(ServerDatabase& database) : database_(database) {}

    void updateDevice(const std::string& profileID, const std::optional<std::string>& timezone,
                      const std::optional<std::string>& country,
                      const std::optional<std::string>& wifiName,
                      const std::optional<std::string>& deviceName);

    void startPhoneConfirmation(const std::string& profileID, const PhoneConfirmation& pending);
    std::optional<PhoneConfirmation> phoneConfirmation(const std::string& profileID);
    void countPhoneConfirmationAttempt(const std::string& profileID);
    void endPhoneConfirmation(const std::string& profileID);

    // Records the upload unless the member's uploads would then pass `quotaBytes` in all;
    // false then.
    bool recordUpload(const std::string& fileName, const std::string& profileID,
                      const std::string& kind, int64_t size, int64_t quotaBytes);
    void forgetUpload(const std::string& fileName);

    // The value stored under `key`, or `initial` stored there now.
    std::string metaValue(const std::string& key, const std::string& initial);
    void removeMetaValue(const std::string& key);

private:
    ServerDatabase& database_;
};

} // namespace server
