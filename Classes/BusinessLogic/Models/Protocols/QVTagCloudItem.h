#pragma once

#include <optional>
#include <string>

// A chip of the TagCloud section. Value reads carry the prefix get because the data classes that
// adopt this keep public fields under the plain names.
class QVTagCloudItem {
public:
    virtual ~QVTagCloudItem() = default;

    virtual std::optional<std::string> getSlug() const = 0;
    virtual std::optional<std::string> getName() const = 0;
    virtual bool isMutual() const = 0;
    virtual void setIsMutual(bool isMutual) = 0;
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool isSelected) = 0;
};
