#pragma once

#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// A row of the Documents section. Value reads carry the prefix get because the data classes that
// adopt this keep public fields under the plain names.
class QVDocument {
public:
    virtual ~QVDocument() = default;

    virtual std::optional<std::string> getTitle() const = 0;
    virtual platform::OptionalURL getURL() const = 0;
};
