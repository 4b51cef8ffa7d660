/*
 * Passes each call straight to the standard user defaults object that the constructor picks up,
 * keeping no copy or cache of its own.
 */
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorageImplementation.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/UserDefaults.h"

QVPersistentStorageImplementation::QVPersistentStorageImplementation()
    : userDefaults(platform::UserDefaults::standardUserDefaults()) {}

void QVPersistentStorageImplementation::setObjectForKey(const nlohmann::json& object,
                                                        const std::string& key) {
    userDefaults->setObjectForKey(object, key);
}

std::optional<nlohmann::json>
QVPersistentStorageImplementation::objectForKey(const std::string& key) const {
    // An absent key comes back as an empty optional, which containsObjectForKey relies on.
    return userDefaults->objectForKey(key);
}

bool QVPersistentStorageImplementation::containsObjectForKey(const std::string& key) const {
    // Presence is decided by reading the value itself, so this costs as much as objectForKey.
    return userDefaults->objectForKey(key).has_value();
}
