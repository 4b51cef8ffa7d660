#pragma once

#include "Platform/Foundation/QVError.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

inline constexpr const char* kQVSessionStorageErrorDomain = "com.quovana.sessionstorage";
// The data given to restore a session is not an archived session.
inline constexpr int64_t kQVSessionStorageNotASessionError = 1;

// How the sign-in and sign-out flows change the session.
class QVSessionStoragePrivate {
public:
    virtual ~QVSessionStoragePrivate() = default;

    // Makes the archived session current, without touching the keychain. Data that is not an
    // archived session is an error and changes nothing.
    [[nodiscard]] virtual std::optional<QVError>
    restoreSessionWithData(const nlohmann::json& data) = 0;
    // From a login or sign-up answer ("profile" and "token"): makes the session current and keeps
    // it in the keychain. An answer that is not a JSON object is an error and changes nothing; a
    // keychain that refuses the session is an error too, and the session is then not made current.
    [[nodiscard]] virtual std::optional<QVError>
    createCurrentSessionFromResponse(const nlohmann::json& response) = 0;
    // Writes the current session, as changed since, over the keychain's copy; nothing without
    // a session.
    [[nodiscard]] virtual std::optional<QVError> saveCurrentSession() = 0;
    // Forgets the session here and in the keychain. When the keychain cannot erase it, the error
    // comes back and the session is still never restored (see QVKeychainService).
    [[nodiscard]] virtual std::optional<QVError> resetCurrentSession() = 0;
    // Forgets the session here only.
    virtual void softResetCurrentSession() = 0;
};
