/*
 * Declares the key-value storage backed by the platform's user defaults, which its three methods
 * share through one pointer.
 */
#pragma once

#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"

#include <memory>

namespace platform {
class UserDefaults;
}

class QVPersistentStorageImplementation final : public QVPersistentStorage {
public:
    /* Set by the constructor and used without a null test, so a replacement must not be null. */
    std::shared_ptr<platform::UserDefaults> userDefaults;

    QVPersistentStorageImplementation();

    void setObjectForKey(const nlohmann::json& object, const std::string& key) override;
    std::optional<nlohmann::json> objectForKey(const std::string& key) const override;
    bool containsObjectForKey(const std::string& key) const override;
};
