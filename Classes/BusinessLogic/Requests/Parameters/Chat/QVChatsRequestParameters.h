/*
 * Carries the cursor, page size and further options of a chat listing. Every field is optional, so
 * a caller sets just the ones its request needs.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>
#include <string>

class QVChatsRequestParameters final : public QVBaseRequestParameters {
public:
    // The last chat's displayTimeMicro.
    std::optional<std::string> from;
    std::optional<int64_t> limit;
    std::optional<std::string> q;
    std::optional<std::string> testData;
    std::optional<std::string> order;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
