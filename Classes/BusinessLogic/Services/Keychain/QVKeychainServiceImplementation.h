#pragma once

#include "Classes/BusinessLogic/Services/Keychain/QVKeychainService.h"

#include <memory>

namespace platform {
class Keychain;
class UserDefaults;
} // namespace platform

// Each value is kept as its JSON text in the application's keychain, an owner-only file; an
// unreadable item reads as absent. The keys whose removal could not be written to that file are
// listed in the user defaults (names only), so a secret that could not be erased is never used
// again; each later read of such a key tries the removal again.
class QVKeychainServiceImplementation final : public QVKeychainService {
public:
    static constexpr const char* kKeychainServiceName = "com.quovana.Quovana";
    static constexpr const char* kPendingRemovalsDefaultsKey = "QVKeychainPendingRemovals";

    std::shared_ptr<platform::Keychain> keychain;
    std::shared_ptr<platform::UserDefaults> userDefaults;

    QVKeychainServiceImplementation();

    [[nodiscard]] std::optional<QVError> setObjectForKey(const nlohmann::json& object,
                                                         const std::string& key) override;
    std::optional<nlohmann::json> objectForKey(const std::string& key) const override;
    [[nodiscard]] std::optional<QVError> removeObjectForKey(const std::string& key) override;

private:
    bool isRemovalPending(const std::string& key) const;
    void setRemovalPending(const std::string& key, bool pending) const;
};
