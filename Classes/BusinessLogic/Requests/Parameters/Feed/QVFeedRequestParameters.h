#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>

class QVFeedRequestParameters final : public QVBaseRequestParameters {
public:
    // None for the first page.
    std::optional<uint64_t> lastSequenceNumber;
    std::optional<uint64_t> limit;
    std::optional<int64_t> content;
    std::optional<bool> defaultStream;
    // Sent as the text "true" or "false", never as a number.
    std::optional<bool> testMode;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
