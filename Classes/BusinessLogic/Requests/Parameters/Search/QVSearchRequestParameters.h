#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>
#include <string>

class QVSearchRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> query;
    // The type word of one kind's block, to page that kind in full.
    std::optional<std::string> filters;
    std::optional<int64_t> from;
    std::optional<int64_t> limit;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
