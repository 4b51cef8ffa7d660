/*
 * Carries the filter and paging window of a bookmark listing. Here from is a number, unlike the
 * text cursor of the same name in QVChatsRequestParameters.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>
#include <string>

class QVBookmarksRequestParameters final : public QVBaseRequestParameters {
public:
    // The chosen bookmark type's identifier; none for all bookmarks.
    std::optional<std::string> filter;
    std::optional<int64_t> from;
    std::optional<int64_t> limit;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
