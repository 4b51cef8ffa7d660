#pragma once

#include <optional>
#include <string>

namespace platform {

// One hit a tracker sent: a screen view or an event, with the fields the tracker held then.
struct AnalyticsHit {
    enum class Kind { ScreenView, Event };

    Kind kind = Kind::ScreenView;
    std::string trackerIdentifier;
    std::optional<std::string> screenName;
    std::optional<std::string> userIdentifier;
    // Events only.
    std::optional<std::string> category;
    std::optional<std::string> action;
    std::optional<std::string> label;
    std::optional<double> value;

    bool operator==(const AnalyticsHit&) const = default;
};

} // namespace platform
