#pragma once

#include "Platform/Foundation/QVError.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// Secret values under string keys that outlive the process. Values are never logged. Writes and
// removals report their failure; a removal that failed is still kept: the key reads as absent,
// also after a restart, until it is written again.
class QVKeychainService {
public:
    virtual ~QVKeychainService() = default;

    [[nodiscard]] virtual std::optional<QVError> setObjectForKey(const nlohmann::json& object,
                                                                 const std::string& key) = 0;
    virtual std::optional<nlohmann::json> objectForKey(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<QVError> removeObjectForKey(const std::string& key) = 0;
};
