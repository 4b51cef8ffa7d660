#include "Platform/UI/ActivityViewController.h"

#include <algorithm>

namespace platform {

ActivityViewController::ActivityViewController(std::vector<std::any> activityItems,
                                               std::vector<std::string> applicationActivities)
    : activityItems_(std::move(activityItems)),
      applicationActivities_(std::move(applicationActivities)) {}

bool ActivityViewController::offersActivityType(const std::string& type) const {
    return std::find(excludedActivityTypes_.begin(), excludedActivityTypes_.end(), type) ==
           excludedActivityTypes_.end();
}

} // namespace platform
