#pragma once

#include <cstdint>
#include <map>
#include <string>

// The user-info key under which an error carries its human-readable description.
inline constexpr const char* kQVLocalizedDescriptionKey = "NSLocalizedDescription";

// An error value: which area raised it, its code in that area, and string details.
struct QVError {
    std::string domain;
    int64_t code = 0;
    std::map<std::string, std::string> userInfo;

    // The description under kQVLocalizedDescriptionKey, empty when there is none.
    std::string localizedDescription() const;
    bool is(const std::string& errorDomain, int64_t errorCode) const {
        return domain == errorDomain && code == errorCode;
    }
    bool operator==(const QVError&) const = default;
};
