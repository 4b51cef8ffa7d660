#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// Secret values under string keys that outlive the process. Values are never logged.
class QVKeychainService {
public:
    virtual ~QVKeychainService() = default;

    virtual void setObjectForKey(const nlohmann::json& object, const std::string& key) = 0;
    virtual std::optional<nlohmann::json> objectForKey(const std::string& key) const = 0;
    virtual void removeObjectForKey(const std::string& key) = 0;
};
