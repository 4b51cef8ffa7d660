/*
 * Holds the current session in memory, copies it to and from the keychain when the sign-in and
 * sign-out flows ask, and builds the default request headers from it. The flows replace the
 * session through one locked setter, and the headers take their token from whatever session is
 * current at that moment. The device identifier follows its own path: keychain first, then the one
 * kept in memory, then a new one. It has a separate lock, so slow keychain work there does not
 * hold up readers of the session.
 */
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"

#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Requests/Headers/QVBaseRequestHeaders.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainService.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/UUID.h"

#include <array>
#include <cctype>

namespace {

// The leading digits of a version part, as the platform reads an integer from text.
long leadingInteger(std::string_view part) {
    // "17b2" gives 17, and a part that starts with no digit gives 0.
    long value = 0;
    for (char c : part) {
        // The cast is needed because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        value = value * 10 + (c - '0');
        // Stopping past six digits keeps the value from overflowing however long the text is:
        // "12345678" gives 1234567.
        if (value > 999999) break;
    }
    return value;
}

} // namespace

std::optional<nlohmann::json> QVSessionStorageImplementation::cachedSessionData() const {
    // Reads the keychain and not the session in memory; the two differ after a soft reset or while
    // changes are unsaved.
    return keychainService->objectForKey(kSessionKey);
}

std::string QVSessionStorageImplementation::deviceID() {
    // Held from the lookup to the store, so that two first callers cannot each make an identifier.
    std::lock_guard lock(deviceIDMutex_);
    auto stored = keychainService->objectForKey(kDeviceIDKey);
    // A stored value that is not text, or is empty, counts as missing and is replaced below.
    if (stored && stored->is_string() && !stored->get_ref<const std::string&>().empty()) {
        return stored->get<std::string>();
    }
    if (unsavedDeviceID_) return *unsavedDeviceID_;
    std::string identifier = platform::UUID::random().UUIDString();
    // One that the keychain would not take still serves the rest of this process.
    if (keychainService->setObjectForKey(identifier, kDeviceIDKey)) unsavedDeviceID_ = identifier;
    return identifier;
}

std::shared_ptr<QVSession> QVSessionStorageImplementation::session() const {
    std::lock_guard lock(mutex_);
    return session_;
}

std::shared_ptr<QVBaseRequestHeaders> QVSessionStorageImplementation::defaultHeaders() {
    auto headers = std::make_shared<QVBaseRequestHeaders>();
    // The local pointer keeps the session alive while its token is read, even if a sign-out
    // replaces it meanwhile. Without a session or a token the header's token is left as
    // constructed.
    if (auto current = session(); current && current->token) {
        headers->token = "Token " + *current->token;
    }
    auto info = platform::ApplicationInfo::shared();
    headers->dpi = displayClass(info->screenWidth(), info->screenHeight());
    headers->requestID = platform::UUID::random().UUIDString();
    headers->deviceID = deviceID();
    headers->userAgent = userAgent(info->systemVersion(),
                                   customTestAppVersion().value_or(info->shortVersionString()));
    return headers;
}

std::optional<QVError>
QVSessionStorageImplementation::restoreSessionWithData(const nlohmann::json& data) {
    // An archive of another type casts to null, and the current session has not been touched yet.
    auto restored = std::dynamic_pointer_cast<QVSession>(BaseObject::objectWithArchive(data));
    if (!restored) {
        return QVError{kQVSessionStorageErrorDomain,
                       kQVSessionStorageNotASessionError,
                       {{kQVLocalizedDescriptionKey, "The data is not an archived session."}}};
    }
    setSession(std::move(restored));
    return std::nullopt;
}

std::optional<QVError>
QVSessionStorageImplementation::createCurrentSessionFromResponse(const nlohmann::json& response) {
    std::optional<QVError> error;
    auto created = BaseObject::objectWithProperties<QVSession>(response, error);
    if (error) return error;
    // A session the keychain did not keep is not made current: the sign-in reports the failure,
    // and no request goes out with a token the client would lose at its next start.
    if (auto failed = keychainService->setObjectForKey(created->archivedValue(), kSessionKey))
        return failed;
    setSession(created);
    return std::nullopt;
}

std::optional<QVError> QVSessionStorageImplementation::saveCurrentSession() {
    // The keychain is written from a local pointer, outside the session lock.
    auto current = session();
    if (!current) return std::nullopt;
    return keychainService->setObjectForKey(current->archivedValue(), kSessionKey);
}

std::optional<QVError> QVSessionStorageImplementation::resetCurrentSession() {
    // Memory is cleared first, so new headers carry no token even when the keychain removal fails.
    setSession(nullptr);
    return keychainService->removeObjectForKey(kSessionKey);
}

void QVSessionStorageImplementation::softResetCurrentSession() {
    // The keychain copy stays, so it can still be read and restored later.
    setSession(nullptr);
}

void QVSessionStorageImplementation::setAppVersion(const std::optional<std::string>& appVersion) {
    std::lock_guard lock(mutex_);
    customTestAppVersion_ = appVersion;
}

std::optional<std::string> QVSessionStorageImplementation::customTestAppVersion() const {
    std::lock_guard lock(mutex_);
    return customTestAppVersion_;
}

std::string QVSessionStorageImplementation::displayClass(double width, double height) {
    auto is = [&](double shorter, double longer) {
        // Either orientation matches: 667 x 375 counts the same as 375 x 667.
        return (width == shorter && height == longer) || (width == longer && height == shorter);
    };
    if (is(375, 667)) return "iphone 6";
    if (is(414, 736)) return "iphone 6+";
    return "iphone 5";
}

std::string QVSessionStorageImplementation::userAgent(const std::string& systemVersion,
                                                      const std::string& appVersion) {
    // Starts at zeros, so "9.3" becomes "ios 9.3.0"; a fourth part is ignored.
    std::array<long, 3> parts{};
    size_t start = 0;
    for (long& part : parts) {
        // After the last part, start is one past the size, where substr would throw.
        if (start > systemVersion.size()) break;
        // Without the clamp, a missing dot would make end + 1 wrap to 0 and the first part would
        // be read again.
        size_t end = std::min(systemVersion.find('.', start), systemVersion.size());
        part = leadingInteger(std::string_view(systemVersion).substr(start, end - start));
        start = end + 1;
    }
    return "ios " + std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." +
           std::to_string(parts[2]) + " Quovana " + appVersion;
}

void QVSessionStorageImplementation::setSession(std::shared_ptr<QVSession> session) {
    std::lock_guard lock(mutex_);
    session_ = std::move(session);
}
