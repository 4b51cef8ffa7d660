#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>
#include <string>

class QVFeedNotificationsRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<int64_t> from;
    std::optional<int64_t> limit;
    // "STREAM" for the feed's strip, "LIST" for the Notifications tab.
    std::optional<std::string> filter;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
