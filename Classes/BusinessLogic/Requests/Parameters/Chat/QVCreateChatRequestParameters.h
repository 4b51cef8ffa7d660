/*
 * Holds the body for opening a chat with one other user, named by the profile identifier in
 * userID.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVCreateChatRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> userID;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
