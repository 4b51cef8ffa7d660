/*
 * Passes what a member does to the phone on to the shared application object and puts the outcome
 * into words. The application's simulate calls answer whether they were carried out, and a refusal
 * is reported as the application not running. A push is parsed before the application is given it,
 * so text that is not a JSON object stops here.
 */
#include "App/Console/DeviceControls.h"

#include "Platform/Device/Application.h"
#include "Platform/Device/AudioPlayer.h"
#include "Platform/Device/SystemSound.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kNotRunning = "the application is not running";

std::optional<nlohmann::json> pushObject(const std::string& payload) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value.
    // Valid JSON of another kind, such as [1] or 5, is refused too.
    auto parsed = nlohmann::json::parse(payload, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

} // namespace

std::string DeviceControls::background() {
    return platform::Application::shared()->simulateEnterBackground() ? std::string() : kNotRunning;
}

std::string DeviceControls::foreground() {
    return platform::Application::shared()->simulateBecomeActive() ? std::string() : kNotRunning;
}

std::string DeviceControls::resign() {
    return platform::Application::shared()->simulateResignActive() ? std::string() : kNotRunning;
}

std::string DeviceControls::status() {
    const auto sounds = platform::SystemSound::playedSounds();
    // Vibrations are picked out of the played system sounds by their identifier; the "sounds"
    // figure comes from the audio player.
    const auto vibrations =
        std::count(sounds.begin(), sounds.end(), platform::kSystemSoundIDVibrate);
    return "badge " +
           std::to_string(platform::Application::shared()->applicationIconBadgeNumber()) +
           ", sounds " + std::to_string(platform::AudioPlayer::totalPlayCount()) + ", vibrations " +
           std::to_string(vibrations);
}

std::string DeviceControls::openPush(const std::string& payload) {
    auto push = pushObject(payload);
    if (!push) return "a push is a JSON object";
    return platform::Application::shared()->simulateOpenRemoteNotification(*push) ? std::string()
                                                                                  : kNotRunning;
}

std::string DeviceControls::pushAction(const std::string& identifier, const std::string& payload) {
    auto push = pushObject(payload);
    if (!push) return "a push is a JSON object";
    // Checked after the payload, so when both are wrong the message is about the payload.
    if (identifier != "bookmark_action" && identifier != "discuss_action")
        return "the actions are bookmark_action and discuss_action";
    return platform::Application::shared()->simulateRemoteNotificationAction(identifier, *push)
               ? std::string()
               : kNotRunning;
}
