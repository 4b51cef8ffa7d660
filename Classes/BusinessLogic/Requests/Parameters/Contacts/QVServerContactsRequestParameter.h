/*
 * Paging values for reading contacts from the server, plus an optional text under "testData",
 * which is a string field here and not a flag.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>
#include <string>

class QVServerContactsRequestParameter final : public QVBaseRequestParameters {
public:
    std::optional<int64_t> from;
    std::optional<int64_t> limit;
    std::optional<std::string> testData;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
