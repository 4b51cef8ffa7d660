#pragma once

#include "Platform/UI/ViewController.h"

#include <any>
#include <string>
#include <vector>

namespace platform {

// The share sheet: the items to share and the system activities not to offer. Headless, it
// records what it was given; a device lists the apps and services that take the items.
class ActivityViewController : public ViewController {
public:
    ActivityViewController(std::vector<std::any> activityItems,
                           std::vector<std::string> applicationActivities);

    const std::vector<std::any>& activityItems() const { return activityItems_; }
    const std::vector<std::string>& applicationActivities() const { return applicationActivities_; }
    const std::vector<std::string>& excludedActivityTypes() const { return excludedActivityTypes_; }
    void setExcludedActivityTypes(std::vector<std::string> types) {
        excludedActivityTypes_ = std::move(types);
    }
    // True for a system activity the sheet offers: any not excluded.
    bool offersActivityType(const std::string& type) const;

private:
    std::vector<std::any> activityItems_;
    std::vector<std::string> applicationActivities_;
    std::vector<std::string> excludedActivityTypes_;
};

// The system activities, by the names the platform gives them.
inline constexpr const char* UIActivityTypeAirDrop = "UIActivityTypeAirDrop";
inline constexpr const char* UIActivityTypeCopyToPasteboard = "UIActivityTypeCopyToPasteboard";

} // namespace platform
