#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Protocols/QVTagCloudItem.h"

#include <optional>
#include <string>

// An interest. The server's "slug" is the tag's identity, read into `uniqueID` (so `slug` stays
// empty); the chosen interests are sent as these values. The chip flags belong to the object in
// memory only: a copy or an archive starts with both false.
class QVTag : public QVModel<QVTag, QVBaseObject>, public QVTagCloudItem {
public:
    std::optional<std::string> name;

    static const ObjectMapping& objectMapping();

    std::optional<std::string> getSlug() const override { return slug; }
    std::optional<std::string> getName() const override { return name; }
    bool isMutual() const override { return isMutual_; }
    void setIsMutual(bool isMutual) override { isMutual_ = isMutual; }
    bool isSelected() const override { return isSelected_; }
    void setIsSelected(bool isSelected) override { isSelected_ = isSelected; }

private:
    bool isMutual_ = false;
    bool isSelected_ = false;
};
