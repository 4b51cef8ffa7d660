#pragma once

#include <string>

// What a member does to the phone rather than to a screen: leaving the application and coming
// back, looking at the badge and what sounded, opening a push or picking one of its actions. The
// front ends offer these beside their touches. Main thread only; each answers the problem in
// words, or nothing when it was done.
class DeviceControls {
public:
    // Resigns active and enters the background, as the home button does.
    static std::string background();
    static std::string foreground();
    // Resigns active without leaving, as an incoming call does; foreground() ends it.
    static std::string resign();
    // "badge N, sounds N, vibrations N".
    static std::string status();
    // `payload` is the push's JSON object.
    static std::string openPush(const std::string& payload);
    // "bookmark_action" or "discuss_action" on the push's JSON object.
    static std::string pushAction(const std::string& identifier, const std::string& payload);
};
