#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// The "version" block of a server answer: whether this build may, or must, be updated.
class QVVersionInfo : public QVModel<QVVersionInfo, QVBaseObject> {
public:
    std::optional<std::string> currentVersion;
    std::optional<std::string> latestVersion;
    platform::OptionalURL downloadURL;
    bool isUpdateAvailable = false;
    bool isUpdateRequired = false;
    std::optional<std::string> message;

    static const ObjectMapping& objectMapping();
};
