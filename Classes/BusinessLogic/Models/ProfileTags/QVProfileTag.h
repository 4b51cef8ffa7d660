#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Protocols/QVTagCloudItem.h"

#include <optional>
#include <string>

// A tag chip of a profile page, built by the page for each tag of the shown member and never read
// from JSON. A profile's chips are never selected.
class QVProfileTag : public QVModel<QVProfileTag, QVBaseObject>, public QVTagCloudItem {
public:
    std::optional<std::string> name;

    std::optional<std::string> getSlug() const override { return slug; }
    std::optional<std::string> getName() const override { return name; }
    bool isMutual() const override { return isMutual_; }
    void setIsMutual(bool isMutual) override { isMutual_ = isMutual; }
    bool isSelected() const override { return false; }
    void setIsSelected(bool) override {}

private:
    bool isMutual_ = false;
};
