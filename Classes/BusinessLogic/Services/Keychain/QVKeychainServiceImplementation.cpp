#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"

#include "Platform/Foundation/JSONParser.h"
#include "Platform/Storage/Keychain.h"

#include <nlohmann/json.hpp>

QVKeychainServiceImplementation::QVKeychainServiceImplementation()
    : keychain(platform::Keychain::defaultKeychain()) {}

void QVKeychainServiceImplementation::setObjectForKey(const nlohmann::json& object,
                                                      const std::string& key) {
    keychain->setString(kKeychainServiceName, key, object.dump());
}

std::optional<nlohmann::json>
QVKeychainServiceImplementation::objectForKey(const std::string& key) const {
    auto text = keychain->string(kKeychainServiceName, key);
    if (!text) return std::nullopt;
    return platform::parseJSON(*text);
}

void QVKeychainServiceImplementation::removeObjectForKey(const std::string& key) {
    keychain->remove(kKeychainServiceName, key);
}
