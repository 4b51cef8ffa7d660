/*
 * Carries what identifies the object to bookmark: a type word and an identifier, both optional and
 * both reached through the shared mapping table.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVAddBookmarkRequestParameters final : public QVBaseRequestParameters {
public:
    // The object's type word.
    std::optional<std::string> type;
    std::optional<std::string> uniqueID;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
