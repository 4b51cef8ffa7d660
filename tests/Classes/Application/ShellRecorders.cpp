/*
 * Holds the recorder methods that turn their arguments into log text, together with the lookup of
 * the in-memory storage. A null argument is written as a word instead of being dereferenced, so a
 * test can see that nothing was passed. Callbacks received here are noted but not called.
 */
#include "tests/Classes/Application/ShellRecorders.h"

#include "Classes/BusinessLogic/Models/Device/QVDeviceInfo.h"

namespace qvtest {

void RecordingPushNotificationsService::handlePushNotification(
    const std::shared_ptr<const nlohmann::json>& payload) {
    record("handlePushNotification " + (payload ? payload->dump() : std::string("none")));
}

void RecordingPushNotificationsService::handlePendingPushNotifications() {
    record("handlePendingPushNotifications");
}

void RecordingPushNotificationsService::handlePushRegistrationWithToken(
    const std::string& deviceToken) {
    record("handlePushRegistrationWithToken " + deviceToken);
}

void RecordingPushNotificationsService::handlePushRegistrationFailureWithError(
    const QVError& error) {
    record("handlePushRegistrationFailureWithError " + std::to_string(error.code));
}

void RecordingPushNotificationsService::
    handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& payload,
        std::function<void()> completionHandler) {
    // The suffix shows only that a callable handler arrived; a caller waiting for it to run would
    // wait in vain.
    record("handleAction " + identifier + " " + payload.dump() +
           (completionHandler ? " with handler" : ""));
}

void RecordingPushNotificationsService::enablePushNotificationsReceiving() {
    record("enablePushNotificationsReceiving");
}

void RecordingPushNotificationsService::disablePushNotificationsReceiving() {
    record("disablePushNotificationsReceiving");
}

void RecordingPushNotificationsService::unregisterFromPushNotifications() {
    record("unregisterFromPushNotifications");
}

void RecordingSettingsStorage::fetchConfigurationWithCompletion(
    QVCompletion<std::shared_ptr<QVConfiguration>> completion) {
    record(completion ? "fetchConfiguration with completion" : "fetchConfiguration");
}

void RecordingDeviceInfoSender::sendDeviceInfo(const std::shared_ptr<QVDeviceInfo>& info) {
    // Tells two gaps apart: "?" is an info without a device name, "none" is no info at all.
    record("sendDeviceInfo " + (info ? info->deviceName.value_or("?") : std::string("none")));
}

bool RecordingLinkService::handleURL(const std::optional<platform::URL>& url) {
    record("handleURL " + (url ? url->absoluteString() : std::string("none")));
    // A missing URL is recorded and then refused.
    return url && url->path().starts_with(acceptedPathPrefix);
}

// Uses find because operator[] would insert the key. A stored JSON null comes back as a filled
// optional, unlike a missing key.
std::optional<nlohmann::json> MemoryPersistentStorage::objectForKey(const std::string& key) const {
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

} // namespace qvtest
