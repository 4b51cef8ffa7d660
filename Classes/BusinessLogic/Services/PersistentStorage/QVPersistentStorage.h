#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// Small values under string keys in the standard user defaults. An object is stored in its
// archived form (a data object's archivedValue(), or plain JSON).
class QVPersistentStorage {
public:
    virtual ~QVPersistentStorage() = default;

    virtual void setObjectForKey(const nlohmann::json& object, const std::string& key) = 0;
    virtual std::optional<nlohmann::json> objectForKey(const std::string& key) const = 0;
    virtual bool containsObjectForKey(const std::string& key) const = 0;
};
