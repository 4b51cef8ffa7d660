#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// The e-mail step's answer for an existing member: the password screen's greeting and picture.
class QVEmailData : public QVModel<QVEmailData, QVBaseObject> {
public:
    std::optional<std::string> email;
    std::optional<std::string> greetings;
    platform::OptionalURL photoURL;

    static const ObjectMapping& objectMapping();
};
