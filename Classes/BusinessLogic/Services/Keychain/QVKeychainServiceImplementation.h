#pragma once

#include "Classes/BusinessLogic/Services/Keychain/QVKeychainService.h"

#include <memory>

namespace platform {
class Keychain;
}

// Each value is kept as its JSON text in the application's keychain, an owner-only file. Failed
// writes and removals are not reported; an unreadable item reads as absent.
class QVKeychainServiceImplementation final : public QVKeychainService {
public:
    static constexpr const char* kKeychainServiceName = "com.quovana.Quovana";

    std::shared_ptr<platform::Keychain> keychain;

    QVKeychainServiceImplementation();

    void setObjectForKey(const nlohmann::json& object, const std::string& key) override;
    std::optional<nlohmann::json> objectForKey(const std::string& key) const override;
    void removeObjectForKey(const std::string& key) override;
};
