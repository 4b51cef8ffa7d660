/*
 * Declares the one object behind three interfaces: reading the session, changing it, and
 * overriding the application version sent to the server. Two mutexes split its state, one for the
 * session and the version override, the other for the device identifier.
 */
#pragma once

#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageAppVersionTest.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStoragePrivate.h"

#include <mutex>

class QVKeychainService;

class QVSessionStorageImplementation final : public QVSessionStorage,
                                             public QVSessionStoragePrivate,
                                             public QVSessionStorageAppVersionTest {
public:
    // The names of the keychain entries. Changing this one would make a stored session
    // unreachable.
    static constexpr const char* kSessionKey = "session";
    // Changing this one would give the device a new identifier.
    static constexpr const char* kDeviceIDKey = "deviceIDKey";

    // Has to be set before any call that reads or writes the keychain, the default headers
    // included.
    std::shared_ptr<QVKeychainService> keychainService;

    std::optional<nlohmann::json> cachedSessionData() const override;
    std::string deviceID() override;
    std::shared_ptr<QVSession> session() const override;
    std::shared_ptr<QVBaseRequestHeaders> defaultHeaders() override;

    [[nodiscard]] std::optional<QVError>
    restoreSessionWithData(const nlohmann::json& data) override;
    [[nodiscard]] std::optional<QVError>
    createCurrentSessionFromResponse(const nlohmann::json& response) override;
    [[nodiscard]] std::optional<QVError> saveCurrentSession() override;
    [[nodiscard]] std::optional<QVError> resetCurrentSession() override;
    void softResetCurrentSession() override;

    void setAppVersion(const std::optional<std::string>& appVersion) override;
    std::optional<std::string> customTestAppVersion() const;

    // "iphone 6" for a 375 x 667 point screen, "iphone 6+" for 414 x 736, else "iphone 5".
    static std::string displayClass(double width, double height);
    // "ios <major.minor.patch> Quovana <version>"; a missing part of the system version is 0.
    static std::string userAgent(const std::string& systemVersion, const std::string& appVersion);

private:
    void setSession(std::shared_ptr<QVSession> session);

    // Guards the session and the version override. It is not recursive, so session() and
    // setSession() must not be called while it is held.
    mutable std::mutex mutex_;
    std::shared_ptr<QVSession> session_;
    std::optional<std::string> customTestAppVersion_;
    // Guards the unsaved identifier and stays locked during the keychain calls in deviceID().
    std::mutex deviceIDMutex_;
    // The device identifier made in this process when the keychain refused to keep it.
    std::optional<std::string> unsavedDeviceID_;
};
