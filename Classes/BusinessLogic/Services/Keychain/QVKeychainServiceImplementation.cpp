/*
 * Stores values as JSON text and keeps a list of keys whose removal failed. Writes and removals
 * update that list after the keychain has answered, and reads consult it before touching the
 * stored value.
 */
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Storage/Keychain.h"

#include <algorithm>

QVKeychainServiceImplementation::QVKeychainServiceImplementation()
    : keychain(platform::Keychain::defaultKeychain()),
      userDefaults(platform::UserDefaults::standardUserDefaults()) {}

std::optional<QVError>
QVKeychainServiceImplementation::setObjectForKey(const nlohmann::json& object,
                                                 const std::string& key) {
    auto error = keychain->setString(kKeychainServiceName, key, object.dump());
    // The mark is lifted only once the new value is written; after a failed write the old value
    // stays hidden.
    if (!error) setRemovalPending(key, false);
    return error;
}

std::optional<nlohmann::json>
QVKeychainServiceImplementation::objectForKey(const std::string& key) const {
    if (isRemovalPending(key)) {
        // The keychain returns an error or nothing, so nothing means erased. The read answers
        // absent even then, since the value was already meant to be gone.
        if (!keychain->remove(kKeychainServiceName, key)) setRemovalPending(key, false);
        return std::nullopt;
    }
    auto text = keychain->string(kKeychainServiceName, key);
    if (!text) return std::nullopt;
    return platform::parseJSON(*text);
}

std::optional<QVError> QVKeychainServiceImplementation::removeObjectForKey(const std::string& key) {
    auto error = keychain->remove(kKeychainServiceName, key);
    // One call covers both results: a failure lists the key, a success clears an earlier failure.
    setRemovalPending(key, error.has_value());
    return error;
}

bool QVKeychainServiceImplementation::isRemovalPending(const std::string& key) const {
    auto keys = userDefaults->objectForKey(kPendingRemovalsDefaultsKey);
    return keys && keys->is_array() && std::find(keys->begin(), keys->end(), key) != keys->end();
}

void QVKeychainServiceImplementation::setRemovalPending(const std::string& key,
                                                        bool pending) const {
    // Skips a needless write to the defaults and keeps a key from being listed twice.
    if (isRemovalPending(key) == pending) return;
    auto keys = userDefaults->objectForKey(kPendingRemovalsDefaultsKey);
    // A missing or malformed list is replaced by an empty array before it is edited.
    if (!keys || !keys->is_array()) keys = nlohmann::json::array();
    if (pending) {
        keys->push_back(key);
    } else {
        keys->erase(std::remove(keys->begin(), keys->end(), key), keys->end());
    }
    userDefaults->setObjectForKey(*keys, kPendingRemovalsDefaultsKey);
}
