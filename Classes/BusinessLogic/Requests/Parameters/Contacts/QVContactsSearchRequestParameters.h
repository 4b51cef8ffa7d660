/*
 * Search text and paging values of a contacts search, each optional so that an unset one stays out
 * of the sent dictionary.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>
#include <string>

class QVContactsSearchRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> query;
    std::optional<int64_t> from;
    std::optional<int64_t> limit;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
