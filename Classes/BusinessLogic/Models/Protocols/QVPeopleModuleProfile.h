#pragma once

#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// A person as the People section shows it. Value reads carry the prefix get because the data
// classes that adopt this keep public fields under the plain names.
class QVPeopleModuleProfile {
public:
    virtual ~QVPeopleModuleProfile() = default;

    virtual std::optional<std::string> getUniqueID() const = 0;
    virtual platform::OptionalURL getProfileImageURL() const = 0;
    virtual std::optional<std::string> getProfileName() const = 0;
    virtual std::optional<std::string> getProfileJobTitle() const = 0;
    virtual platform::OptionalURL getProfileFirmLogoURL() const = 0;
};
